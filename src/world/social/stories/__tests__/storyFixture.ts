// A stand-alone stage for the story director: a handful of residents in a
// few homes, a relationship book, and a host that records what the director
// asks of it, with knobs for the hour, the view and what refuses.

import type { Resident } from '../../../../content';
import { RelationshipBook, newSocialState } from '../../relations/relations';
import { newStoryState, type StoryBeat, type StoryOption } from '../../story';
import { authoredStories } from '../authoredStories';
import { StoryDirector, type StoryHome, type StoryHost } from '../StoryDirector';

/** A book where everybody stands at one tier, however the scores move. */
class FixedTierBook extends RelationshipBook {
  fixed: number | null = null;
  override tier(id: number): number {
    return this.fixed ?? super.tier(id);
  }
}

export interface StagedPerson {
  id: number;
  rid: number;
  kind: 'customer' | 'visit';
  x: number;
  state: string;
  door?: number;
}

export class FakeHost implements StoryHost {
  day = 1;
  hour = 8;
  closeHour = 22;
  viewLeft = 0;
  viewRight = 1000;
  readonly social = new FixedTierBook(newSocialState());
  readonly residents: Resident[];
  readonly baseKin = null;
  readonly homes: StoryHome[];
  readonly people = new Map<number, StagedPerson>();
  readonly said: Array<{ who: number | 'hero'; text: string; delay: number }> = [];
  readonly coins: Array<[number, string]> = [];
  readonly events: Array<[string, Record<string, unknown>]> = [];
  readonly hints: string[] = [];
  pending: { story: string; beat: StoryBeat; options: StoryOption[] } | null = null;
  busy = false;
  refuseStaging = false;
  private nextId = 100;

  constructor(residents: Resident[], homes: StoryHome[]) {
    this.residents = residents;
    this.homes = homes;
  }

  set tiers(tier: number | null) {
    this.social.fixed = tier;
  }

  resident(id: number): Resident | null {
    return this.residents.find((r) => r.id === id) ?? null;
  }
  streetHomes(): StoryHome[] {
    return this.homes;
  }
  private stage(rid: number, kind: StagedPerson['kind'], door?: number): number | null {
    if (this.refuseStaging) return null;
    const id = this.nextId++;
    this.people.set(id, { id, rid, kind, x: kind === 'visit' ? -500 : 500, state: 'walking', door });
    return id;
  }
  stageCustomer(rid: number): number | null {
    return this.stage(rid, 'customer');
  }
  stageVisit(rid: number, homeKey: string): number | null {
    return this.stage(rid, 'visit', this.homes.find((h) => h.key === homeKey)?.door);
  }
  personInfo(personId: number): { x: number; state: string } | null {
    const p = this.people.get(personId);
    return p && p.state !== 'gone' ? { x: p.x, state: p.state } : null;
  }
  speak(who: number | 'hero', text: string, delay: number): void {
    this.said.push({ who, text, delay });
  }
  addCoins(amount: number, text: string): void {
    this.coins.push([amount, text]);
  }
  offerChoice(story: string, beat: StoryBeat, options: StoryOption[]): boolean {
    if (this.pending || this.busy) return false;
    this.pending = { story, beat, options };
    return true;
  }
  hint(text: string): void {
    this.hints.push(text);
  }
  event(name: string, data: Record<string, unknown>): void {
    this.events.push([name, data]);
  }
  rand(): number {
    return 0.5;
  }

  /** The choice on the card now. */
  get offered(): FakeHost['pending'] {
    return this.pending;
  }

  /** The people staged and still on their way, newest last. */
  live(kind: StagedPerson['kind']): StagedPerson[] {
    return [...this.people.values()].filter((p) => p.kind === kind && p.state !== 'gone');
  }

  /** A visitor reaches its door and goes in. */
  arrive(p: StagedPerson): void {
    p.x = p.door ?? 0;
    p.state = 'entering';
  }
}

let nextRid = 1;
function person(female: boolean, age: Resident['age'], home: string | null, talkative = 0.3): Resident {
  return { id: nextRid++, name: `R${nextRid}`, female, age, home, hair: 'hair', shirt: 0, talkative, grumpy: 0, generous: 0, friends: [] };
}

/** The cast of the three stories, role by role, on residents made to fit. */
export const fixtureCast: Record<string, Record<string, Resident>> = {
  attic: {
    mechanic: person(false, 'adult', 't1-0'),
    lover: person(true, 'adult', 't1-0'),
    cop: person(false, 'adult', null),
    wife: person(true, 'adult', null),
    gambler: person(false, 'adult', 't2-0'),
    ricewife: person(true, 'adult', 't2-0'),
    collector: person(true, 'adult', null, 0.9),
    gossip: person(true, 'elder', 't5-0', 0.9),
    apprentice: person(false, 'adult', null),
  },
  sisters: {
    elder: person(true, 'adult', 't3-0'),
    younger: person(true, 'adult', 't3-1'),
    husband: person(false, 'adult', 't3-1'),
    broker: person(false, 'adult', null),
  },
  ticket: {
    oldman: person(false, 'elder', 't4-0'),
    grandson: person(false, 'adult', 't4-0'),
    peddler: person(true, 'adult', null),
    neighbor: person(true, 'adult', null, 0.9),
  },
};

export const fixtureHomes: StoryHome[] = [
  { key: 't1-0', door: 300, shop: 'suaxe' },
  { key: 't2-0', door: 600, shop: 'gao' },
  { key: 't3-0', door: 900, shop: 'pho' },
  { key: 't3-1', door: 1100, shop: 'pho' },
  { key: 't4-0', door: 1400, shop: 'pho' },
  { key: 't5-0', door: 1700, shop: 'pho' },
];

/** A director over the fixture's residents with every story already cast. */
export function castDirector(): { host: FakeHost; director: StoryDirector } {
  const residents = Object.values(fixtureCast).flatMap((roles) => Object.values(roles));
  const host = new FakeHost(residents, fixtureHomes);
  const state = newStoryState();
  for (const [story, roles] of Object.entries(fixtureCast)) {
    state.cast[story] = Object.fromEntries(Object.entries(roles).map(([role, r]) => [role, r.id]));
  }
  return { host, director: new StoryDirector(host, state, authoredStories) };
}

/** The resident id cast for a role of the fixture. */
export function castId(story: string, role: string): number {
  return fixtureCast[story][role].id;
}

/**
 * Plays the stories as an attentive player would: every customer is served at
 * once, every visitor is watched to the door, every interior searched, and
 * each story's choice answered with the option given. Runs from `fromHour` to
 * the close each day, one director check each tenth of a game hour, up to the close.
 */
export function playStories(
  host: FakeHost,
  director: StoryDirector,
  answers: Record<string, string>,
  days: number,
  fromHour = 6,
): void {
  for (let day = host.day; day <= days; day++) {
    host.day = day;
    // The day closes at its end hour: the director never sees that hour itself.
    for (let hour = fromHour; hour < host.closeHour - 1e-9; hour += 0.1) {
      host.hour = hour;
      director.update(4, false);
      for (const p of host.live('customer')) {
        p.state = 'gone';
        director.onServed(p.id);
      }
      for (const p of host.live('visit')) host.arrive(p);
      // The player looks at the street where the visitor arrives.
      host.viewLeft = Math.min(...host.homes.map((h) => h.door));
      host.viewRight = Math.max(...host.homes.map((h) => h.door));
      director.update(0, false);
      for (const p of host.live('visit')) p.state = 'gone';
      for (const key of Object.keys(director.state.doors)) {
        const view = director.interior(key);
        if (view && !director.seen(view.story, view.beat.id)) for (const spot of view.beat.spots) director.inspect(key, spot.id);
      }
      const pending = host.pending;
      if (pending) {
        host.pending = null;
        director.choose(pending.story, pending.beat.id, answers[pending.story]);
      }
    }
  }
}

// The story director: casts the hand-written stories on the street's
// residents once, then plays their beats one at a time through a narrow host:
// a cast resident comes to the counter and talks when served, walks to a door
// at night while the player may be watching, opens a home to be searched, or
// puts the story's outcome to the player on a choice card.

import { callName, type Resident } from '../../../content';
import { hash01 } from '../../../shared';
import type { Kinship } from '../kinship';
import type { RelationshipBook } from '../relations/relations';
import type { StoryBeat, StoryDef, StoryNeed, StoryOption, StoryRole, StoryState, TrustChange } from '../story';
import { storyTexts as T } from './storyTexts';

/** A home on the street as the director sees it. */
export interface StoryHome {
  key: string;
  door: number;
  shop: string;
}

/** What the director may ask of the world. */
export interface StoryHost {
  readonly day: number;
  readonly hour: number;
  /** The hour the open day ends at; windows that start there are read as the day's last hour. */
  readonly closeHour: number;
  readonly viewLeft: number;
  readonly viewRight: number;
  readonly social: RelationshipBook;
  readonly residents: readonly Resident[];
  readonly baseKin: Kinship | null;
  resident(id: number): Resident | null;
  streetHomes(): StoryHome[];
  stageCustomer(rid: number): number | null;
  stageVisit(rid: number, homeKey: string): number | null;
  personInfo(personId: number): { x: number; state: string } | null;
  speak(who: number | 'hero', text: string, delay: number): void;
  addCoins(amount: number, text: string): void;
  offerChoice(story: string, beat: StoryBeat, options: StoryOption[]): boolean;
  hint(text: string): void;
  event(name: string, data: Record<string, unknown>): void;
  rand(): number;
}

interface Watch {
  story: string;
  beat: string;
  person: number;
  kind: 'customer' | 'visit';
  door: number;
  since: number;
}

/** What a home's interior shows while it holds a story beat. */
export interface StoryInterior {
  story: string;
  beat: StoryBeat & { spots: NonNullable<StoryBeat['spots']> };
  viewed: Set<string>;
  host: string;
}

const CHECK_EVERY = 4;
/** Game hours between two staged beats, over all stories. */
const STAGE_GAP = 1.5;
const TALKATIVE = 0.65;
const DOOR_REACH = 30;
const VIEW_MARGIN = 80;
const SERVED_DELAY = 0.6;
const VISIT_DELAY = 0.5;
const LINE_GAP = { max: 4.2, base: 1.6, perChar: 0.045 };
const HERO_PREFIX = 'hero:';
const INTRODUCE_FRIENDS = 2;

/** A home key "t<block>-<slot>" gives its block. */
function blockOf(key: string): string | null {
  const m = /^t(\d+)-\d+$/.exec(key);
  return m ? m[1] : null;
}

function capitalise(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

export class StoryDirector {
  readonly host: StoryHost;
  readonly state: StoryState;
  readonly stories: readonly StoryDef[];
  watch: Watch[] = [];
  checkT = 0;
  choosing: { story: string; beat: string } | null = null;
  /** The residents of each sex and age group in town order, and the resident list they were taken from. */
  #groups: { of: readonly Resident[]; byKey: Map<string, Resident[]> } | null = null;

  constructor(host: StoryHost, state: StoryState, stories: readonly StoryDef[]) {
    this.host = host;
    this.state = state;
    this.stories = stories;
  }

  get defs(): Record<string, StoryDef> {
    return Object.fromEntries(this.stories.map((s) => [s.id, s]));
  }

  // ------------------------------------------------------------ casting

  castAll(): void {
    // The street's homes once for all the stories still to cast.
    let homes: Map<string, StoryHome> | null = null;
    for (const story of this.stories) {
      const cast = this.state.cast[story.id];
      if (cast && story.roles.every((r) => cast[r.name] !== undefined)) continue;
      homes ??= this.homesByKey();
      const made = this.cast(story, homes);
      if (made) this.state.cast[story.id] = made;
    }
  }

  taken(): Set<number> {
    return new Set(Object.values(this.state.cast).flatMap((c) => Object.values(c)));
  }

  private homesByKey(): Map<string, StoryHome> {
    return new Map(this.host.streetHomes().map((h) => [h.key, h]));
  }

  cast(story: StoryDef, homes = this.homesByKey()): Record<string, number> | null {
    const taken = this.taken();
    const homeOf = (rid: number) => this.host.resident(rid)?.home ?? null;
    const cast: Record<string, number> = {};
    for (const role of story.roles) {
      let candidates = this.among(role).filter((r) => !taken.has(r.id) && this.fits(r, role, cast, homes, homeOf));
      if (candidates.length === 0) return null;
      const related = role.rel ? this.related(candidates, cast[role.rel[0]], role.rel[1]) : [];
      if (related.length > 0) candidates = related;
      const chosen = candidates[Math.floor(hash01(`${story.id}/${role.name}`) * candidates.length)];
      cast[role.name] = chosen.id;
      taken.add(chosen.id);
    }
    return cast;
  }

  /** The residents a role may fit, in town order: those of its sex and age group when it asks for both. */
  private among(role: StoryRole): readonly Resident[] {
    const all = this.host.residents;
    if (role.female === undefined || role.age === undefined) return all;
    if (this.#groups?.of !== all) this.#groups = { of: all, byKey: new Map() };
    const key = `${role.female}/${role.age}`;
    let group = this.#groups.byKey.get(key);
    if (!group) {
      group = all.filter((r) => r.female === role.female && r.age === role.age);
      this.#groups.byKey.set(key, group);
    }
    return group;
  }

  private related(candidates: Resident[], other: number | undefined, relation: string): Resident[] {
    const kin = this.host.baseKin;
    if (!kin || other === undefined) return [];
    if (relation === 'spouse') return candidates.filter((r) => kin.spouseOf(other) === r.id);
    if (relation === 'child') return candidates.filter((r) => kin.parentsOf(r.id).includes(other));
    // The other's kin once, not once per candidate.
    const kinOfOther = new Set(relation.endsWith('ibling') ? kin.siblingsOf(other) : kin.grandchildrenOf(other));
    return candidates.filter((r) => kinOfOther.has(r.id));
  }

  fits(
    resident: Resident,
    role: StoryRole,
    partialCast: Record<string, number>,
    homes: Map<string, StoryHome>,
    homeOf: (rid: number) => string | null,
  ): boolean {
    if (role.female !== undefined && resident.female !== role.female) return false;
    if (role.age !== undefined && resident.age !== role.age) return false;
    if (role.talkative && resident.talkative < TALKATIVE) return false;
    const home = resident.home;
    if ((role.street || role.nextDoor) && !home) return false;
    if (role.shop !== undefined && (!home || homes.get(home)?.shop !== role.shop)) return false;
    if (role.sameHome !== undefined) {
      const other = partialCast[role.sameHome];
      if (other === undefined || !home || homeOf(other) !== home) return false;
    }
    if (role.nextDoor !== undefined) {
      const other = partialCast[role.nextDoor];
      const otherHome = other === undefined ? null : homeOf(other);
      if (!home || !otherHome || otherHome === home) return false;
      const block = blockOf(home);
      if (block === null || block !== blockOf(otherHome)) return false;
    }
    return true;
  }

  /** The resident cast for a role; "story/role" reaches into another story. */
  rid(story: string, role: string): number | null {
    const slash = role.indexOf('/');
    if (slash >= 0) return this.state.cast[role.slice(0, slash)]?.[role.slice(slash + 1)] ?? null;
    return this.state.cast[story]?.[role] ?? null;
  }

  // ------------------------------------------------------------ needs

  private beatKey(story: string, beat: string): string {
    return beat.includes('/') ? beat : `${story}/${beat}`;
  }

  seen(story: string, beat: string): boolean {
    return this.state.seen[this.beatKey(story, beat)] !== undefined;
  }

  /** The hour window of a need; one that starts when the open day is already over is its last hour. */
  private window(at: [number, number]): [number, number] {
    const close = this.host.closeHour;
    return at[0] >= close ? [close - 1, close] : at;
  }

  ok(story: string, need: StoryNeed | undefined, ignoreHours = false): boolean {
    if (!need) return true;
    const host = this.host;
    if (need.day !== undefined && host.day < need.day) return false;
    if (need.at && !ignoreHours) {
      const [from, to] = this.window(need.at);
      if (host.hour < from || host.hour >= to) return false;
    }
    if (need.beats?.some((b) => !this.seen(story, b))) return false;
    if (need.notBeats?.some((b) => this.seen(story, b))) return false;
    for (const [beat, days] of need.after ?? []) {
      const day = this.state.seen[this.beatKey(story, beat)];
      if (day === undefined || host.day - day < days) return false;
    }
    for (const [role, by] of need.introduced ?? []) {
      const rid = this.rid(story, role);
      const record = rid === null ? undefined : host.social.get(rid);
      if (record?.by === undefined) return false;
      if (by !== undefined && record.by !== this.rid(story, by)) return false;
    }
    if (need.flags?.some((f) => !this.state.flags.includes(f))) return false;
    if (need.notFlags?.some((f) => this.state.flags.includes(f))) return false;
    for (const [role, tier] of need.tier ?? []) {
      const rid = this.rid(story, role);
      if (rid === null || host.social.tier(rid) < tier) return false;
    }
    return true;
  }

  // ------------------------------------------------------------ staging

  private now(): number {
    return this.host.day * 24 + this.host.hour;
  }

  update(dt: number, busy: boolean): void {
    this.watchStep();
    this.checkT -= dt;
    if (this.checkT > 0) return;
    this.checkT = CHECK_EVERY;
    this.castAll();
    this.closeSeenDoors();
    const now = this.now();
    for (const story of this.stories) {
      if (!this.state.cast[story.id] || this.state.ended[story.id] !== undefined) continue;
      for (const beat of story.beats) {
        if (this.seen(story.id, beat.id) || !this.ok(story.id, beat.need)) continue;
        if (beat.kind === 'interior') this.openInterior(story.id, beat);
        else if (beat.kind === 'choice') this.offer(story.id, beat, busy);
        else if (this.stage(story.id, beat, now)) return;
      }
    }
  }

  private watchStep(): void {
    if (this.watch.length === 0) return;
    const left = this.host.viewLeft - VIEW_MARGIN;
    const right = this.host.viewRight + VIEW_MARGIN;
    this.watch = this.watch.filter((w) => {
      const info = this.host.personInfo(w.person);
      if (!info || info.state === 'gone') return false;
      if (w.kind === 'customer') return true;
      const arrived = info.state === 'entering' || (Math.abs(info.x - w.door) <= DOOR_REACH && info.state !== 'walking');
      if (!arrived) return true;
      if (w.door >= left && w.door <= right) this.markSeen(w.story, w.beat);
      return false;
    });
  }

  private homeOfRole(story: string, role: string | undefined): string | null {
    const rid = role === undefined ? null : this.rid(story, role);
    return rid === null ? null : (this.host.resident(rid)?.home ?? null);
  }

  private openInterior(story: string, beat: StoryBeat): void {
    const home = this.homeOfRole(story, beat.target) ?? this.homeOfRole(story, beat.actor);
    if (home && this.state.doors[home] === undefined) this.state.doors[home] = `${story}/${beat.id}`;
  }

  /** A searched room closes its door, so the home can hold the next story's room (saves from before kept them open). */
  private closeSeenDoors(): void {
    for (const [home, key] of Object.entries(this.state.doors)) {
      if (this.state.seen[key] !== undefined) delete this.state.doors[home];
    }
  }

  private offer(story: string, beat: StoryBeat, busy: boolean): void {
    if (busy || this.choosing) return;
    const options = (beat.options ?? []).filter((o) => this.ok(story, o.need));
    if (options.length > 0 && this.host.offerChoice(story, beat, options)) this.choosing = { story, beat: beat.id };
  }

  private seenToday(story: string): boolean {
    const day = this.host.day;
    return Object.entries(this.state.seen).some(
      ([key, d]) => d === day && key.startsWith(`${story}/`) && !key.includes(':') && !key.includes('='),
    );
  }

  /** A story gets no new beat while one of its beats is on its way or one was seen today: one beat a story a day. */
  private resting(story: string): boolean {
    return this.watch.some((w) => w.story === story) || this.seenToday(story);
  }

  /** Stages a customer or visit beat; true when it went out. */
  private stage(story: string, beat: StoryBeat, now: number): boolean {
    const key = `${story}/${beat.id}`;
    const day = this.host.day;
    if (now - this.state.lastStage < STAGE_GAP || this.state.tried[key] === day || this.resting(story)) return false;
    const actor = this.rid(story, beat.actor);
    if (actor === null) return false;
    let person: number | null;
    let door = 0;
    if (beat.kind === 'customer') {
      person = this.host.stageCustomer(actor);
    } else {
      const homeKey = this.homeOfRole(story, beat.target);
      const home = homeKey ? this.host.streetHomes().find((h) => h.key === homeKey) : undefined;
      if (!home) return false;
      door = home.door;
      person = this.host.stageVisit(actor, home.key);
      if (person !== null) this.speakLines(story, beat, person, VISIT_DELAY);
    }
    this.state.tried[key] = day;
    if (person === null) return false;
    this.state.lastStage = now;
    this.watch.push({ story, beat: beat.id, person, kind: beat.kind as Watch['kind'], door, since: now });
    return true;
  }

  pull(rid: number, personId: number): void {
    for (const story of this.stories) {
      if (!this.state.cast[story.id] || this.state.ended[story.id] !== undefined || this.resting(story.id)) continue;
      const beat = story.beats.find(
        (b) =>
          b.kind === 'customer' &&
          this.rid(story.id, b.actor) === rid &&
          !this.seen(story.id, b.id) &&
          this.ok(story.id, b.need, true),
      );
      if (!beat) continue;
      this.watch.push({ story: story.id, beat: beat.id, person: personId, kind: 'customer', door: 0, since: this.now() });
      return;
    }
  }

  onServed(personId: number): void {
    const at = this.watch.findIndex((w) => w.kind === 'customer' && w.person === personId);
    if (at < 0) return;
    const [w] = this.watch.splice(at, 1);
    const beat = this.beat(w.story, w.beat);
    if (!beat) return;
    this.speakLines(w.story, beat, personId, SERVED_DELAY);
    this.markSeen(w.story, w.beat);
  }

  private beat(story: string, beat: string): StoryBeat | undefined {
    return this.stories.find((s) => s.id === story)?.beats.find((b) => b.id === beat);
  }

  // ------------------------------------------------------------ texts

  fill(story: string, text: string): string {
    return text.replace(/\{(\w+)\}/g, (whole, role: string) => {
      if (role === 'me') return T.me;
      const rid = this.rid(story, role);
      const resident = rid === null ? null : this.host.resident(rid);
      return resident ? callName(resident) : role;
    });
  }

  text(story: string, text: string): string {
    return this.fill(story, text);
  }

  speakLines(story: string, beat: StoryBeat, who: number, delay: number): void {
    let at = delay;
    for (const line of beat.lines ?? []) {
      const hero = line.startsWith(HERO_PREFIX);
      const text = capitalise(this.fill(story, hero ? line.slice(HERO_PREFIX.length).trim() : line));
      this.host.speak(hero ? 'hero' : who, text, at);
      at += Math.min(LINE_GAP.max, LINE_GAP.base + LINE_GAP.perChar * text.length);
    }
  }

  // ------------------------------------------------------------ outcomes

  addNote(story: string, text: string): void {
    const notes = (this.state.notes[story] ??= []);
    if (!notes.includes(text)) notes.push(text);
  }

  trust(story: string, role: string, kind: string, amount: number): void {
    const rid = this.rid(story, role);
    if (rid === null) return;
    const social = this.host.social;
    if (amount >= 0) social.gain(rid, kind, amount, this.host.day);
    else social.hurt(rid, -amount, this.host.day);
  }

  private trustAll(story: string, changes: TrustChange[] | undefined): void {
    for (const [role, kind, amount] of changes ?? []) this.trust(story, role, kind, amount);
  }

  private setFlag(flag: string | undefined): void {
    if (flag && !this.state.flags.includes(flag)) this.state.flags.push(flag);
  }

  markSeen(story: string, beatId: string): void {
    const key = `${story}/${beatId}`;
    const beat = this.beat(story, beatId);
    if (!beat || this.state.seen[key] !== undefined) return;
    const host = this.host;
    const day = host.day;
    const def = this.defs[story];
    this.state.seen[key] = day;
    this.closeSeenDoors();
    const note = beat.note ? this.fill(story, beat.note) : '';
    if (note) this.addNote(story, note);
    if (beat.edge) {
      const [a, b] = [this.rid(story, beat.edge[0]), this.rid(story, beat.edge[1])];
      if (a !== null && b !== null) host.social.discover(a, b, beat.edge[2]);
    }
    this.trustAll(story, beat.trust);
    this.setFlag(beat.flag);
    if (beat.money) host.addCoins(beat.money, def.title);
    if (beat.ends) this.state.ended[story] = beat.id;
    if (beat.intro) this.introduceTo(story, beat.intro);
    if (beat.introduce) this.introduceFriends(this.rid(story, beat.introduce));
    const actor = this.rid(story, beat.actor);
    if (actor !== null && note) host.social.note(actor, note, day);
    host.hint(T.hint);
    host.event('storyBeat', { story, beat: beat.id });
    if (beat.ends) host.event('storyEnd', { story, ending: beat.id });
  }

  private introduceTo(story: string, [fromRole, toRole]: [string, string]): void {
    const from = this.rid(story, fromRole);
    const to = this.rid(story, toRole);
    if (from === null || to === null) return;
    const social = this.host.social;
    const day = this.host.day;
    if (social.introduce(from, to, day)) return;
    let record = social.get(to);
    if (!record) {
      social.gain(to, 'intro', 1, day);
      record = social.ensure(to, day);
    }
    record.by ??= from;
  }

  private introduceFriends(rid: number | null): void {
    const resident = rid === null ? null : this.host.resident(rid);
    if (!resident || rid === null) return;
    let made = 0;
    for (const friend of resident.friends) {
      if (made >= INTRODUCE_FRIENDS) break;
      if (this.host.social.introduce(rid, friend, this.host.day)) made++;
    }
  }

  // ------------------------------------------------------------ interiors and choices

  private doorBeat(homeKey: string): { story: string; beat: StoryBeat } | null {
    const key = this.state.doors[homeKey];
    if (!key) return null;
    const [story, beatId] = key.split('/');
    const beat = this.beat(story, beatId);
    return beat ? { story, beat } : null;
  }

  interior(homeKey: string): StoryInterior | null {
    const found = this.doorBeat(homeKey);
    if (!found) return null;
    const { story, beat } = found;
    const prefix = `${story}/${beat.id}:`;
    const viewed = new Set(Object.keys(this.state.seen).filter((k) => k.startsWith(prefix)).map((k) => k.slice(prefix.length)));
    const owner = this.rid(story, beat.target ?? beat.actor) ?? this.rid(story, beat.actor);
    const resident = owner === null ? null : this.host.resident(owner);
    return { story, beat: { ...beat, spots: beat.spots ?? [] }, viewed, host: resident ? callName(resident) : T.houseOwner };
  }

  inspect(homeKey: string, spotId: string): string | null {
    const found = this.doorBeat(homeKey);
    const spot = found?.beat.spots?.find((s) => s.id === spotId);
    if (!found || !spot) return null;
    const { story, beat } = found;
    const note = this.fill(story, spot.note);
    this.addNote(story, note);
    this.state.seen[`${story}/${beat.id}:${spot.id}`] ??= this.host.day;
    const all = (beat.spots ?? []).every((s) => this.state.seen[`${story}/${beat.id}:${s.id}`] !== undefined);
    if (all) this.markSeen(story, beat.id);
    return note;
  }

  choose(story: string, beatId: string, optionId: string): void {
    this.choosing = null;
    const option = this.beat(story, beatId)?.options?.find((o) => o.id === optionId);
    if (!option) return;
    const day = this.host.day;
    this.trustAll(story, option.trust);
    if (option.money) this.host.addCoins(option.money, `${this.defs[story].title}: ${this.fill(story, option.label)}`);
    this.setFlag(option.flag);
    this.state.seen[`${story}/${beatId}`] = day;
    this.state.seen[`${story}/${beatId}=${optionId}`] = day;
    if (option.note) this.addNote(story, this.fill(story, option.note));
    if (option.ends) {
      this.state.ended[story] = optionId;
      this.host.event('storyEnd', { story, ending: optionId });
    }
  }

  /** The stories with at least one note, as the Journal page lists them. */
  journal(): Array<{ id: string; title: string; teaser: string; notes: string[]; missing: number; ended: boolean }> {
    return this.stories
      .filter((s) => (this.state.notes[s.id]?.length ?? 0) > 0)
      .map((s) => ({
        id: s.id,
        title: s.title,
        teaser: s.teaser,
        notes: this.state.notes[s.id],
        missing: s.beats.filter((b) => !this.seen(s.id, b.id)).length,
        ended: this.state.ended[s.id] !== undefined,
      }));
  }
}

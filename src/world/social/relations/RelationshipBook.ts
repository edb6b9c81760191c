// The player's standing with each person, over the plain record the world
// keeps and saves. A score and the variety of contacts give one of seven
// tiers; purchases and chats count for less each time they repeat.

import { pairKey } from '../../../content';
import { relationshipTiers } from './texts';

export type RelationKind = 'buy' | 'talk' | 'help' | 'favor' | 'intro' | 'secret' | 'hurt';

export interface Relation {
  /** Score. */
  t: number;
  /** Contacts by kind; `hurt` counts the hurts. */
  k: Partial<Record<RelationKind, number>>;
  /** The day the record was made, and of the last gain. */
  first: number;
  last: number;
  /** Who introduced this person. */
  by?: number;
  /** Things known about the person, at most 8. */
  notes?: string[];
}

export interface SocialState {
  rel: Record<number, Relation>;
  /** [from, to, day], in the order they happened. */
  intros: Array<[number, number, number]>;
  /** What links two people, by pair key. */
  known: Record<string, string>;
  /** Circle people and cast members the player has been let in to see, with the day. */
  open?: Record<number, number>;
  /** The first day a circle person or cast member was seen or met. */
  seen?: Record<number, number>;
  /** Hidden ties of the circles that came to light, by index. */
  ties?: number[];
}

export function newSocialState(): SocialState {
  return { rel: {}, intros: [], known: {} };
}

/** The best score anyone may reach. */
export const SCORE_CAP = 100;
/** Kinds whose repeats are worth 1/√n of the first. */
const DAMPED: ReadonlySet<string> = new Set(['buy', 'talk']);
/** A person introduced starts at this share of the introducer's score. */
export const INTRO_SHARE = 0.4;
const NOTES_KEPT = 8;
const ACQUAINTANCES_SAVED = 4000;
const INTROS_SAVED = 3000;

/** The highest tier whose score alone is met. */
export function tierOfScore(score: number): number {
  let tier = 0;
  relationshipTiers.forEach((row, i) => {
    if (score >= row.score) tier = i;
  });
  return tier;
}

/** How many kinds of contact a record counts. */
function kindsOf(r: Relation): number {
  let kinds = 0;
  for (const kind in r.k) if ((r.k[kind as RelationKind] ?? 0) > 0) kinds++;
  return kinds;
}

/**
 * The highest tier whose score and variety a record both meet. Asked for
 * every acquaintance several times a check: read from the top, the kinds
 * counted only once a score is met.
 */
function tierOf(r: Relation): number {
  let kinds = -1;
  for (let i = relationshipTiers.length - 1; i > 0; i--) {
    const row = relationshipTiers[i];
    if (r.t >= row.score) {
      if (kinds < 0) kinds = kindsOf(r);
      if (kinds >= row.kinds) return i;
    }
  }
  return 0;
}

export class RelationshipBook {
  readonly state: SocialState;
  /** The highest score a person may reach; everyone reaches 100 without one. */
  cap: ((id: number) => number) | null;

  constructor(state: SocialState, cap: ((id: number) => number) | null = null) {
    this.state = state;
    this.cap = cap;
  }

  get(id: number): Relation | undefined {
    return this.state.rel[id];
  }

  /** The highest tier whose score and variety are both met, 0 without a record. */
  tier(id: number): number {
    const r = this.get(id);
    return r ? tierOf(r) : 0;
  }

  tierName(id: number): string {
    return relationshipTiers[this.tier(id)].name;
  }

  ensure(id: number, day: number): Relation {
    this.state.rel[id] ??= { t: 0, k: {}, first: day, last: day };
    return this.state.rel[id];
  }

  /** The new tier when the gain raised it, else −1. */
  gain(id: number, kind: string, amount: number, day: number): number {
    const before = this.tier(id);
    const r = this.ensure(id, day);
    const contact = kind as RelationKind;
    const n = (r.k[contact] ?? 0) + 1;
    r.k[contact] = n;
    const factor = DAMPED.has(kind) ? 1 / Math.sqrt(n) : 1;
    r.t = Math.min(this.capOf(id), Math.max(0, r.t + amount * factor));
    r.last = day;
    const after = this.tier(id);
    return after > before ? after : -1;
  }

  /** A hurt costs the person the amount and everyone they introduced half of it. */
  hurt(id: number, amount: number, day: number): void {
    const r = this.ensure(id, day);
    r.t = Math.max(0, r.t - amount);
    r.k.hurt = (r.k.hurt ?? 0) + 1;
    for (const [from, to] of this.state.intros) {
      const introduced = from === id ? this.get(to) : undefined;
      if (introduced) introduced.t = Math.max(0, introduced.t - amount / 2);
    }
  }

  /** True when `from` introduced `to`, who then starts at 40% of the introducer's score. */
  introduce(from: number, to: number, day: number): boolean {
    const introducer = this.get(from);
    if (from === to || !introducer || this.capOf(to) < SCORE_CAP) return false;
    if (this.state.intros.some(([, target]) => target === to)) return false;
    const r = this.ensure(to, day);
    if (r.t >= INTRO_SHARE * introducer.t) return false;
    r.t = INTRO_SHARE * introducer.t;
    r.by = from;
    r.k.intro = (r.k.intro ?? 0) + 1;
    this.state.intros.push([from, to, day]);
    return true;
  }

  /** True when the pair's label changed. */
  discover(a: number, b: number, label: string): boolean {
    const key = pairKey(a, b);
    if (this.state.known[key] === label) return false;
    this.state.known[key] = label;
    return true;
  }

  note(id: number, text: string, day: number): void {
    const r = this.ensure(id, day);
    const notes = r.notes ?? [];
    if (notes.includes(text)) return;
    notes.push(text);
    if (notes.length > NOTES_KEPT) notes.splice(0, notes.length - NOTES_KEPT);
    r.notes = notes;
  }

  /** Everyone with a record, in no set order: for counts and bests that need no ranking. */
  ids(): number[] {
    return Object.keys(this.state.rel).map(Number);
  }

  /** How many people with a record stand at this tier or above, read from the records. */
  countFrom(minTier: number): number {
    const rel = this.state.rel;
    let n = 0;
    for (const id in rel) if (tierOf(rel[id]) >= minTier) n++;
    return n;
  }

  /** The highest tier of anyone with a record, 0 with no one, read from the records. */
  topTier(): number {
    const rel = this.state.rel;
    let top = 0;
    for (const id in rel) top = Math.max(top, tierOf(rel[id]));
    return top;
  }

  /** Everyone with a record, best score first, equal scores by id. */
  acquaintances(): number[] {
    // Sorted often: each score is read once, not at every comparison.
    const rel = this.state.rel;
    return this.ids()
      .map((id) => ({ id, t: rel[id].t }))
      .sort((a, b) => b.t - a.t || a.id - b.id)
      .map((entry) => entry.id);
  }

  /** The first n of `acquaintances()`, kept in order as the records are read instead of sorting everyone. */
  best(n: number): number[] {
    const rel = this.state.rel;
    const ids: number[] = [];
    const scores: number[] = [];
    for (const key in rel) {
      const id = Number(key);
      const t = rel[key].t;
      let at = ids.length;
      while (at > 0 && (scores[at - 1] < t || (scores[at - 1] === t && ids[at - 1] > id))) at--;
      if (at >= n) continue;
      ids.splice(at, 0, id);
      scores.splice(at, 0, t);
      if (ids.length > n) {
        ids.pop();
        scores.pop();
      }
    }
    return ids;
  }

  /** The state cut for saving: the best 4000, and everyone an introduction, a note or a circle holds. */
  trimmed(): SocialState {
    const s = this.state;
    const kept = new Set<number>();
    for (const [from, to] of s.intros) kept.add(from).add(to);
    for (const id of this.acquaintances().slice(0, ACQUAINTANCES_SAVED)) kept.add(id);
    for (const [id, r] of Object.entries(s.rel)) if (r.notes?.length) kept.add(Number(id));
    for (const id of Object.keys(s.open ?? {})) kept.add(Number(id));
    const rel: Record<number, Relation> = {};
    for (const id of kept) if (s.rel[id]) rel[id] = s.rel[id];
    return {
      rel,
      intros: s.intros.slice(-INTROS_SAVED),
      known: s.known,
      open: s.open ?? {},
      seen: s.seen ?? {},
      ties: s.ties ?? [],
    };
  }

  private capOf(id: number): number {
    return this.cap ? this.cap(id) : SCORE_CAP;
  }
}

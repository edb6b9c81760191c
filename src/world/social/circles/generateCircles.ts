// The people of the twelve circles, their places and sponsors, and the
// hidden ties among them, drawn from a generator of their own so that the
// same street always has the same circles.

import type { AgeGroup, Resident } from '../../../content';
import { Lcg } from '../../../shared';
import {
  CIRCLE_BASE,
  CIRCLE_LAST,
  circleDefs,
  circleHair,
  circleMenNames,
  circleShirts,
  circleSizes,
  circleWomenNames,
  tieLabels,
  TWO_VOUCH_FROM,
} from './circleTable';

export type CircleMode = 'normal' | 'aloof' | 'rare';

/** A circle person's place: circle, depth 1..5 and title, who may introduce him, and how many must. */
export interface CircleMeta {
  rid: number;
  circle: string;
  depth: number;
  title: string;
  sponsors: number[];
  vouch: number;
  mode: CircleMode;
}

/** A hidden tie of a circle person of depth 2 or more (a) to someone else (b). */
export interface CircleTie {
  a: number;
  b: number;
  label: string;
  circle: string;
  depth: number;
}

/** The people of the social circles, made once per game. */
export interface CircleWorld {
  people: Resident[];
  meta: Record<number, CircleMeta>;
  ties: CircleTie[];
  /** Up to 4 residents holding each circle's anchor jobs. */
  anchors: Record<string, number[]>;
}

const metaLists = new WeakMap<CircleWorld['meta'], CircleMeta[]>();

/** The circle people's places in id order, listed once: a world's places are drawn once and never change. */
export function circleMetas(world: CircleWorld): readonly CircleMeta[] {
  let list = metaLists.get(world.meta);
  if (!list) {
    list = Object.values(world.meta);
    metaLists.set(world.meta, list);
  }
  return list;
}

export const CIRCLE_SEED = 9091;
const ANCHORS_MAX = 4;
const FEMALE_BELOW = 0.42;
const ELDER_AT_DEPTH_4 = 0.5;
const EXTRA_SPONSOR_FROM = 3;
const EXTRA_SPONSOR_CHANCE = 0.25;
const TIE_TRIES = 8;
const TIE_RESIDENT_BELOW = 0.55;
const TIE_OTHER_CIRCLE_BELOW = 0.8;

/** The chance that a person of this depth keeps to himself; the rest are normal (depth ≤ 2) or rare. */
function aloofBelow(depth: number, closed: boolean): number {
  if (depth === 2) return closed ? 0.5 : 0.25;
  if (depth === 3) return 0.5;
  if (depth === 4) return 0.4;
  return 0;
}

function modeOf(depth: number, closed: boolean, d: number): CircleMode {
  if (depth === 1) return 'normal';
  if (d < aloofBelow(depth, closed)) return 'aloof';
  return depth === 2 ? 'normal' : 'rare';
}

export function generateCircles(
  residents: readonly Resident[],
  jobOf: (id: number) => string,
  seed = CIRCLE_SEED,
): CircleWorld {
  const rand = new Lcg(seed);
  const pickOf = <T>(list: readonly T[]): T => rand.pick(list);

  // Each grown resident's job once, and the grown of each job by their place in town order, not a pass per circle.
  const grown = residents.filter((r) => r.age !== 'kid');
  const byJob = new Map<string, number[]>();
  grown.forEach((r, at) => {
    const job = jobOf(r.id);
    const list = byJob.get(job);
    if (list) list.push(at);
    else byJob.set(job, [at]);
  });
  const anchors: Record<string, number[]> = {};
  for (const def of circleDefs) {
    const places = [...new Set(def.anchorJobs)].flatMap((job) => byJob.get(job) ?? []).sort((a, b) => a - b);
    const candidates = places.map((at) => grown[at]).filter((r) => !def.women || r.female);
    const taken: number[] = [];
    while (taken.length < ANCHORS_MAX && candidates.length > 0) {
      taken.push(candidates.splice(Math.floor(rand.next() * candidates.length), 1)[0].id);
    }
    anchors[def.id] = taken;
  }

  const people: Resident[] = [];
  const meta: Record<number, CircleMeta> = {};
  /** The people of each circle at each depth, by circle id then depth. */
  const byDepth = new Map<string, number[][]>(circleDefs.map((def) => [def.id, [[], [], [], [], [], []]]));
  let id = CIRCLE_BASE;
  for (let depth = circleSizes.length; depth >= 1; depth--) {
    for (const def of circleDefs) {
      for (let i = 0; i < circleSizes[depth - 1] && id < CIRCLE_LAST; i++) {
        id += 1;
        const female = def.women ? true : rand.next() < FEMALE_BELOW;
        const elder = depth === 5 || (depth === 4 && rand.next() < ELDER_AT_DEPTH_4);
        const age: AgeGroup = elder ? 'elder' : 'adult';
        const hair = pickOf(circleHair[elder ? 'elder' : 'adult'][female ? 'female' : 'male']);
        const name = pickOf(female ? circleWomenNames : circleMenNames);
        const shirt = pickOf(circleShirts);
        const talkative = rand.next() * (depth >= 4 ? 0.5 : 1);
        const grumpy = rand.next() * (depth >= 3 ? 1 : 0.5);
        const generous = rand.next();
        const mode = modeOf(depth, Boolean(def.closed), rand.next());
        people.push({ id, name, female, age, home: null, hair, shirt, talkative, grumpy, generous, friends: [] });
        meta[id] = { rid: id, circle: def.id, depth, title: def.titles[depth - 1], sponsors: [], vouch: 1, mode };
        byDepth.get(def.id)![depth].push(id);
      }
    }
  }

  for (const m of Object.values(meta)) {
    const sponsors = new Set<number>();
    const up = byDepth.get(m.circle)![m.depth - 1];
    if (m.depth === 1) {
      const own = anchors[m.circle];
      if (own.length > 0) sponsors.add(pickOf(own)).add(pickOf(own));
    } else {
      sponsors.add(pickOf(up)).add(pickOf(up));
      if (m.depth >= EXTRA_SPONSOR_FROM && rand.next() < EXTRA_SPONSOR_CHANCE) {
        const other = pickOf(circleDefs.filter((def) => def.id !== m.circle));
        sponsors.add(pickOf(byDepth.get(other.id)![m.depth - 1]));
      }
    }
    m.sponsors = [...sponsors];
    m.vouch = m.depth >= TWO_VOUCH_FROM && m.sponsors.length >= 2 ? 2 : 1;
  }

  const adults = grown.map((r) => r.id);
  const ties: CircleTie[] = [];
  const tied = new Set<string>();
  for (const def of circleDefs) {
    const own = byDepth.get(def.id)!;
    const deep = own.slice(2).flat();
    for (let i = 0; i < TIE_TRIES; i++) {
      const a = pickOf(deep);
      const r = rand.next();
      let b: number;
      if (r < TIE_RESIDENT_BELOW) b = pickOf(adults);
      else if (r < TIE_OTHER_CIRCLE_BELOW) b = pickOf(byDepth.get(pickOf(circleDefs.filter((d) => d.id !== def.id)).id)!.flat());
      else b = pickOf(own.flat());
      if (b === a || tied.has(`${a}-${b}`) || tied.has(`${b}-${a}`)) continue;
      tied.add(`${a}-${b}`);
      ties.push({ a, b, label: pickOf(tieLabels), circle: def.id, depth: meta[a].depth });
    }
  }
  return { people, meta, ties, anchors };
}

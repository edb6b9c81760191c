// Where the stories tab's map puts things: the numbered entries on a ring,
// the known people of two or more entries between them near the centre,
// the others fanned around their one entry, and the known pairs among them.

import type { Link } from './journalModel';
import type { StoryEntry } from './view';

export const MAP_W = 340;
const MAP_H_FEW = 200;
const MAP_H = 330;
const FEW = 2;
const RING_R = 118;
const FAN_R = 52;
/** Radians between neighbours of one fan. */
const FAN_STEP = 1;
/** How far a shared person sits from the centre, as a part of the way to its entries' middle. */
const SHARED_PULL = 0.5;
const SHARED_GAP = 44;
/** How near the map's sides a head's centre may come; the name under it needs more room below. */
const EDGE_X = 16;
const EDGE_TOP = 16;
const EDGE_BOTTOM = 30;
/** Radians a fan turns at a time, away from straight out, until it fits the map. */
const FAN_TURN = 0.25;

export interface MapEntry {
  /** The entry's place in the list; its number is one more. */
  index: number;
  x: number;
  y: number;
  /** Its people the player does not know. */
  unknown: number;
}

export interface MapPerson {
  id: number;
  x: number;
  y: number;
  /** The entries the person is in, by place in the list. */
  entries: number[];
}

export interface StoryMapLayout {
  width: number;
  height: number;
  entries: MapEntry[];
  people: MapPerson[];
  /** Known pairs among the people drawn. */
  pairs: Link[];
}

function ringPoint(index: number, count: number, cx: number, cy: number): { x: number; y: number } {
  // One entry sits in the middle; two face each other across it; more go round from the top.
  if (count === 1) return { x: cx, y: cy };
  const angle = count <= FEW ? Math.PI * (1 - index) : -Math.PI / 2 + (2 * Math.PI * index) / count;
  return { x: cx + RING_R * Math.cos(angle), y: cy + RING_R * Math.sin(angle) };
}

interface Frame {
  width: number;
  height: number;
  cx: number;
  cy: number;
}

/** How far points stick out of the map's room for heads. */
function overflow(points: Array<{ x: number; y: number }>, { width, height }: Frame): number {
  return points.reduce(
    (sum, p) =>
      sum + Math.max(0, EDGE_X - p.x, p.x - (width - EDGE_X)) + Math.max(0, EDGE_TOP - p.y, p.y - (height - EDGE_BOTTOM)),
    0,
  );
}

/**
 * The places of n people fanned 52 px round their entry: facing away from
 * the middle, or turned toward it as little as keeps them inside the map.
 */
function fan(entry: { x: number; y: number }, n: number, frame: Frame): Array<{ x: number; y: number }> {
  const centred = entry.x === frame.cx && entry.y === frame.cy;
  const out = centred ? -Math.PI / 2 : Math.atan2(entry.y - frame.cy, entry.x - frame.cx);
  const step = Math.min(FAN_STEP, (2 * Math.PI) / n);
  const placed = (facing: number) =>
    Array.from({ length: n }, (_, k) => {
      const angle = facing + (k - (n - 1) / 2) * step;
      return { x: entry.x + FAN_R * Math.cos(angle), y: entry.y + FAN_R * Math.sin(angle) };
    });
  let best = placed(out);
  let worst = overflow(best, frame);
  for (let turn = FAN_TURN; worst > 0 && turn <= Math.PI; turn += FAN_TURN) {
    for (const facing of [out + turn, out - turn]) {
      const points = placed(facing);
      const over = overflow(points, frame);
      if (over < worst) [best, worst] = [points, over];
    }
  }
  return best;
}

/** The map of the entries: null when there is nothing to draw. */
export function storyMapLayout(list: readonly StoryEntry[], known: ReadonlySet<number>, links: readonly Link[]): StoryMapLayout | null {
  if (list.length === 0) return null;
  const width = MAP_W;
  const height = list.length <= FEW ? MAP_H_FEW : MAP_H;
  const cx = width / 2;
  const cy = height / 2;
  const clampX = (x: number) => Math.min(width - EDGE_X, Math.max(EDGE_X, x));
  const clampY = (y: number) => Math.min(height - EDGE_BOTTOM, Math.max(EDGE_TOP, y));
  const entries = list.map((entry, index) => ({
    index,
    ...ringPoint(index, list.length, cx, cy),
    unknown: entry.people.filter((id) => !known.has(id)).length,
  }));

  const entriesOf = new Map<number, number[]>();
  list.forEach((entry, index) => {
    for (const id of entry.people) if (known.has(id)) entriesOf.set(id, [...(entriesOf.get(id) ?? []), index]);
  });
  // People with the same entries are placed together: one fan per entry, one row per set of entries.
  const bunches = new Map<string, number[]>();
  for (const [id, at] of [...entriesOf].sort(([a], [b]) => a - b)) {
    const key = at.join(',');
    bunches.set(key, [...(bunches.get(key) ?? []), id]);
  }
  const people: MapPerson[] = [];
  for (const [key, ids] of bunches) {
    const at = key.split(',').map(Number);
    if (at.length === 1) {
      const entry = entries[at[0]];
      for (const [k, p] of fan(entry, ids.length, { width, height, cx, cy }).entries()) {
        people.push({ id: ids[k], x: clampX(p.x), y: clampY(p.y), entries: at });
      }
    } else {
      const mx = at.reduce((s, i) => s + entries[i].x, 0) / at.length;
      const my = at.reduce((s, i) => s + entries[i].y, 0) / at.length;
      const x = cx + (mx - cx) * SHARED_PULL;
      const y = cy + (my - cy) * SHARED_PULL;
      ids.forEach((id, k) => people.push({ id, x: clampX(x + (k - (ids.length - 1) / 2) * SHARED_GAP), y: clampY(y), entries: at }));
    }
  }
  const drawn = new Set(people.map((p) => p.id));
  const pairs = links.filter((l) => drawn.has(l.a) && drawn.has(l.b));
  return { width, height, entries, people, pairs };
}

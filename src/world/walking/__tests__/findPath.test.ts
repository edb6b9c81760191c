import { describe, expect, it } from 'vitest';
import { CELL, MAX_CELLS, findPath, pathStats, setPathClock } from '../index';
import type { WalkBox } from '../index';
import { searchedPath } from '../findPath';

const TOP = 1182;
const BOTTOM = 1482;

/** No sampled point of the path lies inside any of the boxes. */
function clear(path: { x: number; y: number }[], from: { x: number; y: number }, boxes: WalkBox[]): boolean {
  let a = from;
  for (const b of path) {
    for (let t = 0; t <= 1; t += 0.02) {
      const x = a.x + (b.x - a.x) * t;
      const y = a.y + (b.y - a.y) * t;
      if (boxes.some((box) => x > box.x0 && x < box.x1 && y > box.y0 && y < box.y1)) return false;
    }
    a = b;
  }
  return true;
}

describe('grid search', () => {
  it('walks around a box in the way and ends exactly on the goal', () => {
    const wall: WalkBox = { x0: 1000, x1: 1100, y0: TOP, y1: 1400 };
    const path = findPath(900, 1300, 1200, 1300, TOP, BOTTOM, [wall]);
    expect(path).not.toBeNull();
    expect(path?.at(-1)).toEqual({ x: 1200, y: 1300 });
    expect(clear(path ?? [], { x: 900, y: 1300 }, [wall])).toBe(true);
    expect(path?.some((p) => p.y > 1400)).toBe(true);
  });

  it('goes straight with nothing in the way', () => {
    expect(findPath(900, 1300, 1300, 1310, TOP, BOTTOM, [])).toEqual([{ x: 1300, y: 1310 }]);
  });

  it('still searches when start and goal stand inside boxes, and gives null for a goal walled in', () => {
    const atStart: WalkBox = { x0: 880, x1: 930, y0: 1280, y1: 1320 };
    const atGoal: WalkBox = { x0: 1180, x1: 1220, y0: 1280, y1: 1320 };
    expect(findPath(900, 1300, 1200, 1300, TOP, BOTTOM, [atStart, atGoal])?.at(-1)).toEqual({ x: 1200, y: 1300 });
    const ring: WalkBox[] = [
      { x0: 1140, x1: 1260, y0: 1230, y1: 1250 },
      { x0: 1140, x1: 1260, y0: 1350, y1: 1370 },
      { x0: 1140, x1: 1160, y0: 1230, y1: 1370 },
      { x0: 1240, x1: 1260, y0: 1230, y1: 1370 },
    ];
    expect(findPath(900, 1300, 1200, 1300, TOP, BOTTOM, ring)).toBeNull();
  });

  it('passes a one-cell gap straight on but never cuts a box corner diagonally', () => {
    // With x 1024 and the default margin the grid starts at x 704: column 13 is 1016..1040.
    const cell = (r: number, c: number): WalkBox => ({
      x0: 704 + c * CELL + 1,
      x1: 704 + c * CELL + CELL - 1,
      y0: TOP + r * CELL + 1,
      y1: TOP + r * CELL + CELL - 1,
    });
    const walls: WalkBox[] = [
      { x0: 800, x1: 1015, y0: 1300, y1: 1320 },
      { x0: 1040, x1: 1300, y0: 1300, y1: 1320 },
    ];
    expect(findPath(1024, 1250, 1024, 1380, TOP, BOTTOM, walls)).toEqual([{ x: 1024, y: 1380 }]);
    // A staircase of single cells across the whole band leaves only corner-to-corner steps.
    const rows = Math.ceil((BOTTOM - TOP) / CELL);
    const stairs = Array.from({ length: rows }, (_, r) => cell(r, 10 + r));
    expect(findPath(1024, 1300, 1400, 1300, TOP, BOTTOM, stairs, Infinity, 320)).toBeNull();
    const opened = stairs.filter((_, r) => r !== 5);
    expect(findPath(1024, 1300, 1400, 1300, TOP, BOTTOM, opened, Infinity, 320)).not.toBeNull();
  });

  it('walking below the cost line is avoided when there is a way round above it', () => {
    const wall: WalkBox = { x0: 1000, x1: 1100, y0: 1300, y1: 1400 };
    const above = findPath(900, 1350, 1200, 1350, TOP, BOTTOM, [wall], 1420) ?? [];
    expect(above.some((p) => p.y < 1300)).toBe(true);
    const below = findPath(900, 1350, 1200, 1350, TOP, BOTTOM, [{ ...wall, y0: 1250, y1: 1400 }], Infinity) ?? [];
    expect(below.some((p) => p.y > 1400)).toBe(true);
  });

  it.each([
    ['just within the limit', 0],
    ['just over the limit', 1],
  ])('refuses a grid of more than 20000 cells (%s)', (_what, over) => {
    // A 300 px band is 13 rows; the columns come from the distance plus the margins.
    const rows = Math.ceil((BOTTOM - TOP) / CELL);
    const cols = Math.floor(MAX_CELLS / rows) + over;
    const width = cols * CELL - 2 * 320;
    const path = findPath(0, 1300, width, 1300, TOP, BOTTOM, []);
    expect(cols * rows > MAX_CELLS).toBe(over === 1);
    expect(path === null).toBe(over === 1);
  });

  it.each([
    ['a short detour', 200, true],
    ['a detour past the search limit', 18000, false],
  ])('gives up after 12000 cells searched: %s', (_what, margin, found) => {
    // A low wall across the whole grid but its left end, between a start above it and a goal just below it:
    // every cell above the wall looks as good as the way round.
    const left = 1000 - margin;
    const wall: WalkBox = { x0: left + 2 * CELL, x1: 1200 + margin, y0: TOP + 9 * CELL + 1, y1: TOP + 11 * CELL - 1 };
    const path = findPath(1000, 1250, 1024, TOP + 11 * CELL + 12, TOP, BOTTOM, [wall], Infinity, margin);
    expect(path !== null).toBe(found);
  });

  it('counts every search and its time, a refused one too', () => {
    let now = 0;
    setPathClock(() => (now += 2));
    const before = { ...pathStats };
    findPath(900, 1300, 1200, 1300, TOP, BOTTOM, []);
    findPath(0, 1300, 60000, 1300, TOP, BOTTOM, []);
    setPathClock(() => 0);
    expect(pathStats.calls - before.calls).toBe(2);
    expect(pathStats.ms - before.ms).toBe(4);
  });
});

describe('the straight walk', () => {
  /** A small seeded generator, so a failing case can be replayed. */
  function randomOf(seed: number): () => number {
    let s = seed;
    return () => {
      s = (s * 1103515245 + 12345) % 2147483648;
      return s / 2147483648;
    };
  }

  it('answers exactly as the search does, over a sweep of boxes, ends, margins and cost lines', () => {
    const rand = randomOf(7);
    const pick = (lo: number, hi: number): number => lo + Math.floor(rand() * (hi - lo));
    let straight = 0;
    let around = 0;
    for (let i = 0; i < 3000; i++) {
      // Boxes on whole cells, a pixel in from their edges, so sight lines graze their corners.
      const boxes: WalkBox[] = Array.from({ length: pick(0, 9) }, () => {
        const x0 = 700 + pick(0, 30) * CELL + pick(-1, 2);
        const y0 = TOP + pick(0, 12) * CELL + pick(-1, 2);
        return { x0, x1: x0 + pick(1, 4) * CELL - pick(0, 2), y0, y1: y0 + pick(1, 3) * CELL - pick(0, 2) };
      });
      const x0 = pick(760, 1400) + rand();
      const y0 = pick(TOP, BOTTOM) + rand();
      const x1 = x0 + pick(-300, 300) + rand();
      const y1 = pick(TOP, BOTTOM);
      const costLine = rand() < 0.5 ? Infinity : 1420;
      const margin = [320, 700, 40][pick(0, 3)];
      const fast = findPath(x0, y0, x1, y1, TOP, BOTTOM, boxes, costLine, margin);
      expect(fast).toEqual(searchedPath(x0, y0, x1, y1, TOP, BOTTOM, boxes, costLine, margin));
      if (fast?.length === 1) straight++;
      else around++;
    }
    expect(straight).toBeGreaterThan(300);
    expect(around).toBeGreaterThan(300);
  });

  /** A staircase of single cells across the band, as in the corner test above, with a goal diagonally past one corner. */
  function throughCorner(): Parameters<typeof findPath> {
    const rows = Math.ceil((BOTTOM - TOP) / CELL);
    const stairs = Array.from({ length: rows }, (_, r) => ({
      x0: 704 + (10 + r) * CELL + 1,
      x1: 704 + (10 + r) * CELL + CELL - 1,
      y0: TOP + r * CELL + 1,
      y1: TOP + r * CELL + CELL - 1,
    }));
    const x0 = 704 + 15 * CELL + CELL / 2;
    return [x0, TOP + 6 * CELL + CELL / 2, x0 + CELL, TOP + 5 * CELL + CELL / 2, TOP, BOTTOM, stairs, Infinity, x0 - 704];
  }

  /** A clear line along the costly bottom row, while a low wall lets the search roam the cheap rows above it until its pops run out. */
  function pastThePops(): Parameters<typeof findPath> {
    const margin = 14400;
    const x0 = 20000 + CELL / 2;
    const left = x0 - margin;
    const wall = { x0: left + (margin / CELL + 1) * CELL + 1, x1: x0 + 1000 * CELL, y0: TOP + 11 * CELL + 1, y1: TOP + 12 * CELL - 1 };
    const y = TOP + 12 * CELL + 6;
    return [x0, y, x0 + 300 * CELL, y, TOP, BOTTOM, [wall], TOP + 12 * CELL, margin];
  }

  it.each([
    ['a sight line through a corner the search may not cut', throughCorner],
    ['a grid too large for every walk to be searched', pastThePops],
  ])('leaves the answer to the search for %s', (_what, layout) => {
    const args = layout();
    expect(searchedPath(...args)).toBeNull();
    expect(findPath(...args)).toBeNull();
  });
});

import { describe, expect, it } from 'vitest';
import { CELL, MAX_CELLS, findPath, pathStats, setPathClock } from '../index';
import type { WalkBox } from '../index';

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

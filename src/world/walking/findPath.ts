// Grid A* over 24 px cells for walkers on the sidewalk. The search keeps its
// work arrays between calls and only grows them, so a search allocates
// nothing but the path it returns.

import { hypot, type Box } from '../../shared';
import type { WalkPoint } from '../records';

export const CELL = 24;
export const MAX_CELLS = 20000;
export const MAX_POPS = 12000;
const DIAGONAL = 1.4;
const BELOW_LINE_COST = 4;
const SIGHT_STEP = 12;
const HEAP_PER_CELL = 8;
const MIN_CAPACITY = 1024;
/**
 * Each cell is closed once and then pushes each of its at most 8 neighbours
 * once, so on a grid this small the search runs out of cells before it runs
 * out of pops: it reaches the goal whenever any walk does.
 */
const EXHAUSTIVE_CELLS = Math.floor((MAX_POPS - 1) / 8);

/** Searches so far and their wall-clock milliseconds, for the performance telemetry. */
export const pathStats = { calls: 0, ms: 0 };

let now: () => number = () => 0;

/** The world never reads the wall clock itself; whoever watches the cost hands it one. */
export function setPathClock(clock: () => number): void {
  now = clock;
}

let capacity = 0;
/** Per cell: BLOCKED and CLOSED bits, so a neighbour is ruled out by one read. */
let cellState = new Uint8Array(0);
const BLOCKED = 1;
const CLOSED = 2;
let g = new Float64Array(0);
let parent = new Int32Array(0);
let heapCell = new Int32Array(0);
let heapKey = new Float64Array(0);
let trail = new Int32Array(0);
let heapSize = 0;

function ensure(cells: number): void {
  if (cells <= capacity) return;
  capacity = Math.max(cells, capacity * 2, MIN_CAPACITY);
  cellState = new Uint8Array(capacity);
  g = new Float64Array(capacity);
  parent = new Int32Array(capacity);
  heapCell = new Int32Array(capacity * HEAP_PER_CELL);
  heapKey = new Float64Array(capacity * HEAP_PER_CELL);
  trail = new Int32Array(capacity);
}

function push(cell: number, key: number): void {
  if (heapSize >= heapCell.length) return;
  let i = heapSize++;
  while (i > 0) {
    const up = (i - 1) >> 1;
    if (heapKey[up] <= key) break;
    heapCell[i] = heapCell[up];
    heapKey[i] = heapKey[up];
    i = up;
  }
  heapCell[i] = cell;
  heapKey[i] = key;
}

function pop(): number {
  const top = heapCell[0];
  const lastCell = heapCell[--heapSize];
  const lastKey = heapKey[heapSize];
  let i = 0;
  for (;;) {
    let child = 2 * i + 1;
    if (child >= heapSize) break;
    if (child + 1 < heapSize && heapKey[child + 1] < heapKey[child]) child++;
    if (heapKey[child] >= lastKey) break;
    heapCell[i] = heapCell[child];
    heapKey[i] = heapKey[child];
    i = child;
  }
  heapCell[i] = lastCell;
  heapKey[i] = lastKey;
  return top;
}

interface Grid {
  left: number;
  top: number;
  cols: number;
  rows: number;
}

/** The grid of the running search, reused like the arrays. */
const grid: Grid = { left: 0, top: 0, cols: 0, rows: 0 };

function clampCell(v: number, n: number): number {
  return v < 0 ? 0 : v >= n ? n - 1 : v;
}

function cellAt(grid: Grid, x: number, y: number): number {
  const c = clampCell(Math.floor((x - grid.left) / CELL), grid.cols);
  const r = clampCell(Math.floor((y - grid.top) / CELL), grid.rows);
  return r * grid.cols + c;
}

function blockBoxes(grid: Grid, boxes: readonly Box[]): void {
  const right = grid.left + grid.cols * CELL;
  const bottom = grid.top + grid.rows * CELL;
  for (const box of boxes) {
    if (box.x1 < grid.left || box.x0 > right || box.y1 < grid.top || box.y0 > bottom) continue;
    const c0 = clampCell(Math.floor((box.x0 - grid.left) / CELL), grid.cols);
    const c1 = clampCell(Math.floor((box.x1 - grid.left) / CELL), grid.cols);
    const r0 = clampCell(Math.floor((box.y0 - grid.top) / CELL), grid.rows);
    const r1 = clampCell(Math.floor((box.y1 - grid.top) / CELL), grid.rows);
    // Rows of a box are a few cells wide: a plain loop beats a call of fill per row.
    for (let r = r0; r <= r1; r++) {
      const end = r * grid.cols + c1 + 1;
      for (let i = r * grid.cols + c0; i < end; i++) cellState[i] = BLOCKED;
    }
  }
}

/** Octile distance in cells from (c, r) to the goal's (gc, gr). */
function heuristic(c: number, r: number, gc: number, gr: number): number {
  const dx = Math.abs(c - gc);
  const dy = Math.abs(r - gr);
  return dx + dy - 0.6 * Math.min(dx, dy);
}

function search(grid: Grid, start: number, goal: number, costLine: number): void {
  const { cols, rows } = grid;
  const gc = goal % cols;
  const gr = Math.floor(goal / cols);
  heapSize = 0;
  g[start] = 0;
  push(start, heuristic(start % cols, Math.floor(start / cols), gc, gr));
  for (let pops = 0; heapSize > 0 && pops < MAX_POPS; pops++) {
    const cell = pop();
    if (cell === goal) return;
    if (cellState[cell] & CLOSED) continue;
    cellState[cell] |= CLOSED;
    const r = Math.floor(cell / cols);
    const c = cell % cols;
    const gCell = g[cell];
    for (let dr = -1; dr <= 1; dr++) {
      const nr = r + dr;
      if (nr < 0 || nr >= rows) continue;
      const below = grid.top + nr * CELL + CELL / 2 > costLine;
      for (let dc = -1; dc <= 1; dc++) {
        const nc = c + dc;
        if ((dr === 0 && dc === 0) || nc < 0 || nc >= cols) continue;
        const next = nr * cols + nc;
        if (cellState[next] !== 0) continue;
        const diagonal = dr !== 0 && dc !== 0;
        if (diagonal && (cellState[r * cols + nc] & BLOCKED || cellState[nr * cols + c] & BLOCKED)) continue;
        const cost = gCell + (diagonal ? DIAGONAL : 1) * (below ? BELOW_LINE_COST : 1);
        if (cost >= g[next]) continue;
        g[next] = cost;
        parent[next] = cell;
        push(next, cost + heuristic(nc, nr, gc, gr));
      }
    }
  }
}

function centreX(grid: Grid, cell: number): number {
  return grid.left + (cell % grid.cols) * CELL + CELL / 2;
}

function centreY(grid: Grid, cell: number): number {
  return grid.top + Math.floor(cell / grid.cols) * CELL + CELL / 2;
}

/** How many stretches of at most 12 px the sight line from a to b is sampled in. */
function sightStretches(ax: number, ay: number, bx: number, by: number): number {
  return Math.ceil(hypot(bx - ax, by - ay) / SIGHT_STEP);
}

/** The cell of the sight line's sample i of n. */
function sampleCell(grid: Grid, ax: number, ay: number, bx: number, by: number, i: number, n: number): number {
  const t = i / n;
  return cellAt(grid, ax + (bx - ax) * t, ay + (by - ay) * t);
}

/** No sample of the segment, every 12 px with both ends left out, lies in a blocked cell. */
function visible(grid: Grid, ax: number, ay: number, bx: number, by: number): boolean {
  const n = sightStretches(ax, ay, bx, by);
  for (let i = 1; i < n; i++) {
    if (cellState[sampleCell(grid, ax, ay, bx, by, i, n)] & BLOCKED) return false;
  }
  return true;
}

/** The search could step from cell a to its neighbour (or itself) b: b is free and a diagonal cuts no blocked corner. */
function canStep(grid: Grid, a: number, b: number): boolean {
  if (a === b) return true;
  if (cellState[b] & BLOCKED) return false;
  const cols = grid.cols;
  const ac = a % cols;
  const bc = b % cols;
  const ar = Math.floor(a / cols);
  const br = Math.floor(b / cols);
  return ac === bc || ar === br || !(cellState[ar * cols + bc] & BLOCKED || cellState[br * cols + ac] & BLOCKED);
}

/**
 * The cells of the sight line from the start to the goal, sample by sample,
 * are a walk the search could take (samples at most 12 px apart lie in the
 * same or neighbouring cells). Then the goal is visible from the start, and
 * so the search's path, whichever it finds, smooths to the goal alone.
 */
function straightWalk(grid: Grid, start: number, goal: number, x0: number, y0: number, x1: number, y1: number): boolean {
  const n = Math.max(1, sightStretches(x0, y0, x1, y1));
  let from = start;
  for (let i = 1; i <= n; i++) {
    const cell = i < n ? sampleCell(grid, x0, y0, x1, y1, i, n) : goal;
    if (!canStep(grid, from, cell)) return false;
    from = cell;
  }
  return true;
}

/** Cells from the first step to the goal, into `trail`; their count. */
function walkBack(start: number, goal: number): number {
  let n = 0;
  for (let cell = goal; cell !== start; cell = parent[cell]) n++;
  let i = n;
  for (let cell = goal; cell !== start; cell = parent[cell]) trail[--i] = cell;
  return n;
}

/** The path's waypoints after line-of-sight smoothing, the exact goal last. */
function smooth(grid: Grid, n: number, x0: number, y0: number, x1: number, y1: number): WalkPoint[] {
  const out: WalkPoint[] = [];
  let ax = x0;
  let ay = y0;
  let next = 0;
  while (next < n) {
    let far = n - 1;
    for (; far > next; far--) {
      const bx = far === n - 1 ? x1 : centreX(grid, trail[far]);
      const by = far === n - 1 ? y1 : centreY(grid, trail[far]);
      if (visible(grid, ax, ay, bx, by)) break;
    }
    ax = far === n - 1 ? x1 : centreX(grid, trail[far]);
    ay = far === n - 1 ? y1 : centreY(grid, trail[far]);
    out.push({ x: ax, y: ay });
    next = far + 1;
  }
  return out;
}

function plan(
  x0: number,
  y0: number,
  x1: number,
  y1: number,
  yTop: number,
  yBottom: number,
  boxes: readonly Box[],
  costLine: number,
  margin: number,
  straight: boolean,
): WalkPoint[] | null {
  const left = Math.min(x0, x1) - margin;
  const width = Math.max(x0, x1) + margin - left;
  grid.left = left;
  grid.top = yTop;
  grid.cols = Math.max(2, Math.ceil(width / CELL));
  grid.rows = Math.max(2, Math.ceil((yBottom - yTop) / CELL));
  const cells = grid.cols * grid.rows;
  if (cells > MAX_CELLS) return null;
  ensure(cells);
  cellState.fill(0, 0, cells);
  blockBoxes(grid, boxes);
  const start = cellAt(grid, x0, y0);
  const goal = cellAt(grid, x1, y1);
  cellState[start] = 0;
  cellState[goal] = 0;
  if (start === goal) return [{ x: x1, y: y1 }];
  if (straight && cells <= EXHAUSTIVE_CELLS && straightWalk(grid, start, goal, x0, y0, x1, y1)) return [{ x: x1, y: y1 }];
  g.fill(Infinity, 0, cells);
  parent.fill(-1, 0, cells);
  search(grid, start, goal, costLine);
  if (parent[goal] < 0) return null;
  return smooth(grid, walkBack(start, goal), x0, y0, x1, y1);
}

/** A walkable path from (x0, y0) to (x1, y1) around the boxes, or null when there is none within the limits. */
export function findPath(
  x0: number,
  y0: number,
  x1: number,
  y1: number,
  yTop: number,
  yBottom: number,
  boxes: readonly Box[],
  costLine = Infinity,
  margin = 320,
): WalkPoint[] | null {
  const began = now();
  try {
    return plan(x0, y0, x1, y1, yTop, yBottom, boxes, costLine, margin, true);
  } finally {
    pathStats.calls += 1;
    pathStats.ms += now() - began;
  }
}

/** The path of the search alone, never answered by the straight walk: what findPath must always agree with. */
export function searchedPath(
  x0: number,
  y0: number,
  x1: number,
  y1: number,
  yTop: number,
  yBottom: number,
  boxes: readonly Box[],
  costLine = Infinity,
  margin = 320,
): WalkPoint[] | null {
  return plan(x0, y0, x1, y1, yTop, yBottom, boxes, costLine, margin, false);
}

/** A building's windows upstairs: three floors of four panes. */
export const FLOORS = 3;
export const COLUMNS = 4;
export const PANE_W = 105;
export const ROOM_H = 90;
const FIRST_PANE = -250 + 40;
const TOP = 380;
const FLOOR_STEP = 140;
/** A pane is taken while a tenant stands this near it. */
const TAKEN_DX = 80;
const TAKEN_DY = 20;

export interface Pane {
  floor: number;
  column: number;
  /** Centre x. */
  x: number;
  top: number;
}

/** The pane of a building at x (its counter) on a floor and column. */
export function paneOf(x: number, floor: number, column: number): Pane {
  return { floor, column, x: x + FIRST_PANE + PANE_W * column + PANE_W / 2, top: TOP + FLOOR_STEP * floor };
}

/** Every pane of the building at x. */
export function panesOf(x: number): Pane[] {
  const panes: Pane[] = [];
  for (let f = 0; f < FLOORS; f++) for (let c = 0; c < COLUMNS; c++) panes.push(paneOf(x, f, c));
  return panes;
}

/** Nobody stands in the pane yet. */
export function paneFree(pane: Pane, taken: ReadonlyArray<{ x: number; top: number }>): boolean {
  return !taken.some((t) => Math.abs(t.x - pane.x) < TAKEN_DX && Math.abs(t.top - pane.top) < TAKEN_DY);
}

import type { Sprite } from 'pixi.js';
import type { VisitorWalker } from '../../scene/VisitorWalker';

export type DinerState = 'off' | 'come' | 'wait' | 'eat' | 'done' | 'pay' | 'leave';

/** One stool at a sidewalk table, with what stands on the table for it and who sits there. */
export interface Seat {
  x: number;
  /** Toward the table: +1 when the table is to the right. */
  face: number;
  stool: Sprite;
  dish: Sprite;
  side: Sprite;
  tea: Sprite;
  diner: VisitorWalker;
  state: DinerState;
  /** Seconds left in the state: until arrival, or of eating. */
  t: number;
  dirty: boolean;
  mode: string;
  /** Seconds left in the eating mode. */
  mt: number;
  wantExtra: boolean;
  asked: boolean;
  lastMode: string;
  drinking: boolean;
  /** Iced tea stands on the table for this seat. */
  hasTea: boolean;
}

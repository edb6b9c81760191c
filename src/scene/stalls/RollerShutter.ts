import { Graphics } from 'pixi.js';

const DROP = 270;
const TOP = -270;
const BOX_Y = -288;
const BOX_H = 20;
const BOX_WIDER = 12;
const SLAT_EVERY = 15;
const BAR_H = 12;
const OPEN_RATE = 0.25;
const REDRAW_STEP = 0.5;
const COLOURS = { box: 0x9d968a, body: 0xcfc9be, highlight: 0xece7de, line: 0x9d968a, bar: 0xa9a293, handle: 0x6b6459 } as const;

/**
 * The roller shutter of a shop or building stall, in the lot's back layer:
 * it rolls up while the stall is open and down while it is closed, a
 * quarter of the way a second, and is redrawn only when its edge moved.
 */
export class RollerShutter extends Graphics {
  /** 1 rolled up, 0 down. */
  rollerOpen = 1;
  rollerW = 400;
  rollerDx = 0;
  private drawnDrop = -1;

  /** Moves toward open or closed over dt seconds. */
  roll(open: boolean, dt: number): void {
    const target = open ? 1 : 0;
    const step = OPEN_RATE * dt;
    this.rollerOpen += Math.max(-step, Math.min(step, target - this.rollerOpen));
    const drop = DROP * (1 - this.rollerOpen);
    if (Math.abs(drop - this.drawnDrop) < REDRAW_STEP) return;
    this.drawnDrop = drop;
    this.paint(drop);
  }

  /** Sets the width and offset; the next roll draws them. */
  fit(width: number, dx: number): void {
    this.rollerW = width;
    this.rollerDx = dx;
    this.drawnDrop = -1;
  }

  /** How far the shutter hangs below its box, as last drawn. */
  get drop(): number {
    return this.drawnDrop;
  }

  private paint(drop: number): void {
    const w = this.rollerW;
    const left = this.rollerDx - w / 2;
    this.clear();
    this.rect(left - BOX_WIDER / 2, BOX_Y, w + BOX_WIDER, BOX_H).fill(COLOURS.box);
    if (drop <= 0) return;
    this.rect(left, TOP, w, drop).fill(COLOURS.body);
    for (let y = TOP + SLAT_EVERY; y < TOP + drop; y += SLAT_EVERY) {
      this.moveTo(left, y - 2).lineTo(left + w, y - 2).stroke({ width: 2, color: COLOURS.highlight });
      this.moveTo(left, y).lineTo(left + w, y).stroke({ width: 1.5, color: COLOURS.line });
    }
    const barH = Math.min(BAR_H, drop);
    const barY = TOP + drop - barH;
    this.rect(left, barY, w, barH).fill(COLOURS.bar);
    for (const hx of [left + w * 0.3, left + w * 0.7]) this.roundRect(hx - 12, barY + barH / 2 - 2, 24, 4, 2).fill(COLOURS.handle);
  }
}

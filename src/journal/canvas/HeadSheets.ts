// Heads of the Journal's avatars, drawn once each into shared sheets of
// 12 × 12 heads (1152 × 996 px), keyed by hair and shirt; a new sheet is
// started when one is full.

import type { ArtBaker } from '../../art';

export const HEAD_W = 96;
export const HEAD_H = 83;
const PER_ROW = 12;
const PER_SHEET = PER_ROW * PER_ROW;

export interface HeadSlot {
  sheet: HTMLCanvasElement;
  x: number;
  y: number;
}

export class HeadSheets {
  readonly sheets: HTMLCanvasElement[] = [];
  readonly #slots = new Map<string, HeadSlot | null>();
  #used = 0;

  constructor(private readonly art: ArtBaker) {}

  /** The head's place in a sheet, or null while the baker cannot draw it yet. */
  head(hair: string, shirt: number): HeadSlot | null {
    const key = `${hair}|${shirt}`;
    const known = this.#slots.get(key);
    if (known) return known;
    const index = this.#used;
    if (index % PER_SHEET === 0 && this.sheets.length * PER_SHEET <= index) this.sheets.push(this.newSheet());
    const sheet = this.sheets[Math.floor(index / PER_SHEET)];
    const cell = index % PER_SHEET;
    const slot = { sheet, x: (cell % PER_ROW) * HEAD_W, y: Math.floor(cell / PER_ROW) * HEAD_H };
    const ctx = sheet.getContext('2d');
    if (!ctx || !this.art.drawHeadInto(ctx, hair, shirt, slot.x, slot.y, HEAD_W, HEAD_H)) return null;
    this.#used++;
    this.#slots.set(key, slot);
    return slot;
  }

  private newSheet(): HTMLCanvasElement {
    const sheet = document.createElement('canvas');
    sheet.width = HEAD_W * PER_ROW;
    sheet.height = HEAD_H * PER_ROW;
    return sheet;
  }
}

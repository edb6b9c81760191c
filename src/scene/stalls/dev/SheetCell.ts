// One picture of a development contact sheet: a window onto a seeded
// world's street, with the scene's layers, for views to be mounted on and
// stepped frame by frame before the sheet is rendered.

import { Container, Graphics, Sprite, Text, type Texture } from 'pixi.js';
import { bodyFont, inkColor } from '../../../art';
import type { Sim } from '../../../world';
import { GROUND_Y } from '../stallScales';

const CAPTION_H = 34;
const STREET = { sky: 0xf6efdd, wall: 0xf0e2c8, sidewalk: 0xe8d3b0, curb: 0xb9ad98, road: 0x6f6a66, dash: 0xf4f1ea } as const;

export interface CellWindow {
  /** World x of the window's left edge and y of its top. */
  x: number;
  y: number;
  /** World size shown. */
  w: number;
  h: number;
  /** Screen px per world px. */
  scale: number;
}

export class SheetCell {
  readonly root = new Container();
  readonly world = new Container();
  readonly ground = new Graphics();
  /** Pictures painted into the street tiles in the game: stall and stand backs. */
  readonly fronts = new Container();
  readonly depth = new Container({ sortableChildren: true });
  readonly overlay = new Container({ sortableChildren: true });
  /** Everything the cell updates each frame, in order. */
  readonly steps: Array<(t: number) => void> = [];

  constructor(
    readonly sim: Sim,
    readonly caption: string,
    readonly window: CellWindow,
  ) {
    const { x, y, w, h, scale } = window;
    this.world.scale.set(scale);
    this.world.position.set(-x * scale, -y * scale + CAPTION_H);
    this.drawStreet();
    this.world.addChild(this.ground, this.fronts, this.depth, this.overlay);
    const mask = new Graphics().rect(0, CAPTION_H, w * scale, h * scale).fill(0xffffff);
    this.world.mask = mask;
    const title = new Text({ text: caption, style: { fontFamily: bodyFont, fontSize: 22, fontWeight: '700', fill: inkColor } });
    title.position.set(6, 4);
    this.root.addChild(mask, this.world, title);
  }

  get width(): number {
    return this.window.w * this.window.scale;
  }

  get height(): number {
    return this.window.h * this.window.scale + CAPTION_H;
  }

  /** A picture standing on its bottom centre in the house-front layer, `width` wide. */
  backdrop(texture: Texture, x: number, bottom: number, width: number): void {
    const sprite = new Sprite(texture);
    sprite.anchor.set(0.5, 1);
    sprite.position.set(x, bottom);
    sprite.scale.set(width / texture.width);
    this.fronts.addChild(sprite);
  }

  frame(t: number): void {
    for (const step of this.steps) step(t);
  }

  private drawStreet(): void {
    const sidewalkTop = GROUND_Y;
    const { curbY, laneFarY, laneNearY } = this.sim.config;
    const { x, y, w, h } = this.window;
    const g = this.ground;
    const bottom = y + h;
    g.rect(x, y, w, sidewalkTop - y).fill(STREET.sky);
    g.rect(x, Math.max(y, sidewalkTop - 420), w, 420).fill(STREET.wall);
    g.rect(x, sidewalkTop, w, curbY - sidewalkTop).fill(STREET.sidewalk);
    g.rect(x, curbY - 6, w, 14).fill(STREET.curb);
    if (bottom > curbY + 8) g.rect(x, curbY + 8, w, bottom - curbY - 8).fill(STREET.road);
    const laneSplit = (laneFarY + laneNearY) / 2;
    for (let lx = Math.floor(x / 180) * 180; lx < x + w; lx += 180) g.rect(lx, laneSplit - 4, 90, 8).fill(STREET.dash);
  }
}

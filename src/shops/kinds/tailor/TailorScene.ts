import { Graphics, type Sprite } from 'pixi.js';
import { redrawOnKey } from '../../../art';
import { ScriptShopScene } from '../../script/ScriptShopScene';
import type { ShopFrame, ShopSceneInit } from '../../shopFrame';
import { GUEST_Y, SHOP_FLOOR_Y } from '../../shopGeometry';
import { tailorActs } from './tailorActs';
import { tailorProps, type TailorProps } from './tailorProps';

export const MAX_FOLDED = 3;
export const MAX_HUNG = 2;
const MACHINE_TOP = SHOP_FLOOR_Y - 64;
const NEEDLE_RATE = 28;
const NEEDLE_TRAVEL = 6;
const FABRIC_SECS = 8.3;
const TAPE = 0xf3c64b;
const FABRIC = 0x7fb6d9;
const MACHINE = 0x3c3a38;
const MACHINE_TABLE = 0xc98f3f;
const MACHINE_Z = 1155;
/** The stitching's key while the needle rests, no fabric runs and no tape is out. */
const AT_REST = 'rest';

/**
 * The tailor: a sewing machine whose needle runs while she sews, a cutting
 * table with folded garments, shirts on the wall hooks, an áo dài on its
 * mannequin and a fitting curtain; customers are measured, try things on
 * and pick up what was made.
 */
export class TailorScene extends ScriptShopScene {
  readonly props: TailorProps;
  readonly needleX: number;
  readonly fabricFrom: number;
  readonly fabricTo: number;
  readonly stoolX: number;
  readonly tableX: number;
  readonly mannequinX: number;
  readonly hookX: number;
  readonly curtainX: number;
  foldN = 1;
  hung = 1;
  /** Set by a sewing act in each frame it sews; cleared every frame. */
  sewing = false;
  /** The needle's offset drawn this frame, for tests and drawing. */
  needleDrop = 0;
  /** The waist a tape measure goes round this frame, or null. */
  tapeAround: { x: number; y: number } | null = null;
  private sewnFor = 0;
  /** The machine's table and head, drawn once. */
  private readonly machine = new Graphics();
  /** The needle, the running fabric and the tape, redrawn only when they move. */
  readonly stitching = new Graphics();
  private readonly folds: Sprite[] = [];
  private readonly shirts: Sprite[] = [];

  constructor(init: ShopSceneInit) {
    super(init);
    const props = (this.props = tailorProps(this.art));
    const { back, front } = init;
    this.spot = { x: this.halves === 2 ? this.ix(110, 1) : this.ix(200), y: GUEST_Y };
    this.guestGap = [5, 12];
    this.needleX = this.ix(212);
    this.fabricFrom = this.ix(236);
    this.fabricTo = this.ix(158);
    this.stoolX = this.ix(130);
    this.tableX = this.ix(72);
    this.mannequinX = this.ix(214);
    this.hookX = this.ix(146);
    this.curtainX = this.halves === 2 ? this.ix(28, 1) : this.ix(252);
    this.sprite(props.curtain, back, this.curtainX, SHOP_FLOOR_Y, 0.5, 1, 0.9).zIndex = 2;
    this.sprite(props.aoDai, back, this.mannequinX, SHOP_FLOOR_Y - 40, 0.5, 1, 0.9).zIndex = 3;
    this.sprite(props.hook, back, this.hookX, SHOP_FLOOR_Y - 190, 0.5, 1, 1).zIndex = 4;
    for (let n = 0; n < MAX_HUNG; n++) this.shirts.push(this.sprite(props.shirt, back, this.hookX - 8 + 16 * n, SHOP_FLOOR_Y - 148, 0.5, 1, 0.9));
    this.sprite(props.table, front, this.tableX, SHOP_FLOOR_Y, 0.5, 1, 0.9).zIndex = 1150;
    for (let n = 0; n < MAX_FOLDED; n++) {
      const fold = this.sprite(props.folded, front, this.tableX - 20, SHOP_FLOOR_Y - 50 - 10 * n, 0.5, 1, 0.9);
      fold.zIndex = 1151 + n;
      this.folds.push(fold);
    }
    this.sprite(this.art.stool(0x3f7fb5), front, this.stoolX, SHOP_FLOOR_Y + 2, 0.5, 1, 0.6).zIndex = 1149;
    this.drawMachine();
    this.machine.zIndex = MACHINE_Z;
    this.stitching.zIndex = MACHINE_Z;
    front.addChild(this.machine, this.stitching);
    this.owned.push(this.machine, this.stitching);
    this.acts = tailorActs(this);
  }

  get tableTop(): number {
    return SHOP_FLOOR_Y - 50;
  }

  get machineTop(): number {
    return MACHINE_TOP;
  }

  override update(frame: ShopFrame): boolean {
    this.folds.forEach((fold, n) => (fold.visible = n < this.foldN));
    this.shirts.forEach((shirt, n) => (shirt.visible = n < this.hung));
    this.sewing = false;
    this.tapeAround = null;
    const played = super.update(frame);
    this.drawStitching(frame);
    return played;
  }

  private drawMachine(): void {
    const g = this.machine;
    const left = this.fabricTo - 10;
    const right = this.fabricFrom + 8;
    g.rect(left, MACHINE_TOP, right - left, 5).fill(MACHINE_TABLE);
    g.rect(left + 6, MACHINE_TOP + 5, 4, SHOP_FLOOR_Y - MACHINE_TOP - 5).fill(MACHINE_TABLE);
    g.rect(right - 10, MACHINE_TOP + 5, 4, SHOP_FLOOR_Y - MACHINE_TOP - 5).fill(MACHINE_TABLE);
    const head = this.needleX;
    g.roundRect(head - 6, MACHINE_TOP - 34, 40, 10, 3).fill(MACHINE);
    g.roundRect(head + 22, MACHINE_TOP - 34, 12, 34, 3).fill(MACHINE);
    g.rect(head - 4, MACHINE_TOP - 26, 6, 10).fill(MACHINE);
  }

  private drawStitching(frame: ShopFrame): void {
    this.needleDrop = this.sewing ? NEEDLE_TRAVEL * (0.5 + 0.5 * Math.sin(NEEDLE_RATE * frame.t)) : 0;
    let fabric: { x: number; alpha: number } | null = null;
    if (this.sewing) {
      this.sewnFor += frame.dt;
      const k = (this.sewnFor % FABRIC_SECS) / FABRIC_SECS;
      fabric = { x: this.fabricFrom + (this.fabricTo - this.fabricFrom) * k, alpha: Math.min(1, 5 * k, 5 * (1 - k)) };
    }
    const waist = this.tapeAround;
    const hand = waist ? this.keeper.reach(waist.x, waist.y) : null;
    const key = fabric || waist ? `${this.needleDrop}|${fabric?.x}|${fabric?.alpha}|${waist?.x}|${waist?.y}|${hand?.x}|${hand?.y}` : AT_REST;
    redrawOnKey(this.stitching, key, (g) => {
      const head = this.needleX;
      g.moveTo(head - 1, MACHINE_TOP - 16).lineTo(head - 1, MACHINE_TOP - 10 + this.needleDrop).stroke({ width: 1.2, color: 0x9aa3ad });
      if (fabric) g.rect(fabric.x - 24, MACHINE_TOP - 4, 48, 4).fill({ color: FABRIC, alpha: fabric.alpha });
      if (waist && hand) {
        g.moveTo(hand.x, hand.y).lineTo(waist.x, waist.y).stroke({ width: 1.4, color: TAPE });
        g.ellipse(waist.x, waist.y, 13, 4).stroke({ width: 1.6, color: TAPE });
      }
    });
  }
}

// The ticket stand of one goods kind at its level: the cabinet or umbrella
// stand at the corner, or the agency and the tower filling the corner house
// (their buildings are painted into the crossroad; this view draws the
// counter, the lettering, the LED ticker and the house-number plate). It
// shows the ticket cards by stock, the ticket count, the tarp of a closed
// cabinet and the stand carried while it moves. It only reads the world.

import { Container, Rectangle, Sprite } from 'pixi.js';
import { lotteryStageSizes, type ArtBaker } from '../../art';
import { goodsCatalog, type GoodsArt, type GoodsDef } from '../../content';
import type { Sim } from '../../world';
import { fittedLabel } from './fittedLabel';
import { LedTicker } from './LedTicker';
import { PinnedDrawing } from './PinnedDrawing';
import { agencyTicker, standLabels } from './standLabels';
import { GROUND_Y, frontSquash, standScale } from './stallScales';
import { houseNumberPlate } from '../../ui';
import { standTexts } from './texts';
import { TextPill } from './TextPill';
import { cardAreas, layTicketCards } from './TicketCards';
import { unfoldTarp } from './unfoldTarp';
import { placeArrow, upgradeArrow } from './upgradeArrow';

const COLOURS = { count: 0x3f5f86, out: 0xd9544d } as const;
const CORNER_PLATE = 2;
const PLATE = { dx: 44, agencyY: -250, towerY: -262, scale: 0.72 } as const;
/** The agency and tower stand this much narrower than their pictures inside the corner house. */
const INSET: Partial<Record<GoodsArt, number>> = { agency: 40, tower: 60 };
const TAP_MAX_H = 420;
const ARROW = { dx: 20, dy: -250 } as const;
const CARRIED_DZ = 111;
const PILL = { size: 18, dx: 14, dy: -88 } as const;
const TARP = { w: 0.9, h: 0.82, maxH: 350, pictureW: 340, pictureH: 380, slide: 150 } as const;

const fillsCorner = (art: GoodsArt) => art === 'agency' || art === 'tower';

export class GoodsDisplay {
  readonly goodsId: string;
  readonly back = new Container();
  readonly front = new Container();
  /** Goods level and player name of the built drawing. */
  key = '';
  led: LedTicker | null = null;
  readonly arrow = upgradeArrow();
  readonly display = new Container();
  /** The stock percentage the cards show; -1 before the first. */
  shown = -1;
  /** The stand was carried off its place. */
  moved = false;
  tarp: Sprite | null = null;
  readonly plate: Container;
  readonly pins: PinnedDrawing;
  readonly picture = new Sprite();
  readonly count = new TextPill(PILL.size);
  private readonly labels = { back: new Container(), front: new Container() };
  private art: GoodsArt = 'cabinet';
  private readonly baker: ArtBaker;
  private readonly sim: Sim;
  private readonly goods: GoodsDef;

  constructor(art: ArtBaker, depth: Container, sim: Sim, goodsId: string, onTap: () => void, overlay: Container) {
    this.baker = art;
    this.sim = sim;
    this.goodsId = goodsId;
    this.goods = goodsCatalog.get(goodsId);
    this.pins = new PinnedDrawing(art);
    const { stallY } = sim.config;
    this.back.y = GROUND_Y;
    this.back.zIndex = stallY - 200;
    this.front.y = stallY;
    this.front.zIndex = stallY;
    this.picture.anchor.set(0.5, 1);
    this.back.addChild(this.labels.back);
    this.front.addChild(this.picture, this.display, this.count, this.labels.front);
    for (const part of [this.back, this.front]) {
      part.eventMode = 'static';
      part.cursor = 'pointer';
      part.on('pointertap', onTap);
    }
    this.plate = houseNumberPlate(CORNER_PLATE);
    this.plate.zIndex = stallY - 199;
    this.plate.scale.set(PLATE.scale);
    this.plate.visible = false;
    depth.addChild(this.back, this.front, this.plate);
    overlay.addChild(this.arrow);
  }

  update(t: number, upgradable = false): void {
    const sim = this.sim;
    const { stallY } = sim.config;
    const booth = sim.booth;
    const visible = booth.placed || booth.x !== 0;
    this.back.visible = visible;
    this.front.visible = visible;
    if (booth.placed && this.moved) {
      this.moved = false;
      this.key = '';
    }
    const level = sim.levelOf(this.goods);
    const key = `${sim.goodsLevel(this.goodsId)}|${sim.playerName}`;
    if (key !== this.key || this.pins.retryDue(t * 1000)) this.rebuild(level.art, key, t);
    if (!booth.placed) {
      this.moved = true;
      this.front.position.set(booth.x, booth.y);
      this.front.zIndex = booth.y + CARRIED_DZ;
    }
    placeArrow(this.arrow, upgradable && booth.placed, this.front.x + ARROW.dx, stallY + ARROW.dy, t);
    this.led?.update(t);

    const stock = sim.stock.get(this.goodsId) ?? 0;
    const fraction = Math.min(1, stock / level.batch);
    const shown = Math.round(fraction * 99);
    if (shown !== this.shown) {
      this.shown = shown;
      layTicketCards(this.display, this.baker, this.art, fraction);
    }
    this.showCount(stock);
    this.showTarp();
  }

  destroy(): void {
    this.pins.release();
    for (const part of [this.back, this.front, this.plate, this.arrow]) part.destroy({ children: true });
  }

  /** The stand at its level, placed, lettered and pinned. */
  private rebuild(art: GoodsArt, key: string, t: number): void {
    const sim = this.sim;
    const { cornerHouse, standX, stallY } = sim.config;
    const [w, h] = lotteryStageSizes[art];
    this.key = key;
    this.art = art;
    this.shown = -1;
    const corner = fillsCorner(art);
    const x = corner ? cornerHouse.x + cornerHouse.w / 2 : standX;
    const scale = corner ? (cornerHouse.w + 12) / (w - INSET[art]!) : standScale;
    this.back.position.set(x, GROUND_Y);
    this.front.position.set(x, stallY);
    this.front.zIndex = stallY;
    this.back.scale.set(scale);
    this.front.scale.set(scale);
    this.picture.texture = this.baker.lottery(art, corner ? 'front' : 'all');
    this.picture.scale.set(1, corner ? frontSquash : 1);
    this.plate.visible = corner;
    this.plate.position.set(cornerHouse.x + PLATE.dx, GROUND_Y + (art === 'tower' ? PLATE.towerY : PLATE.agencyY));

    for (const part of [this.labels.back, this.labels.front]) for (const child of part.removeChildren()) child.destroy();
    const name = sim.playerName.toUpperCase();
    for (const label of standLabels[art]) {
      const text = fittedLabel(label.text(name), label.size, label.colour, label.maxW);
      text.position.set(label.x, label.y);
      this.labels[label.part].addChild(text);
    }
    this.led?.destroy({ children: true });
    this.led = null;
    if (art === 'agency') {
      this.led = new LedTicker(agencyTicker.width);
      this.led.position.set(agencyTicker.x - agencyTicker.width / 2, agencyTicker.y);
      this.back.addChild(this.led);
    }
    const tapH = Math.min(h, TAP_MAX_H);
    this.back.hitArea = new Rectangle(-w / 2, -tapH, w, tapH);
    this.front.hitArea = this.back.hitArea;
    this.pins.pin(t * 1000, this.back, this.front);
  }

  /** "<n> tờ" on a pill at the cabinet and umbrella stands, "HẾT VÉ" at none. */
  private showCount(stock: number): void {
    this.count.visible = !fillsCorner(this.art);
    if (!this.count.visible) return;
    const { x1, base } = cardAreas[this.art];
    this.count.show(stock > 0 ? standTexts.ticketsLeft(stock) : standTexts.ticketsOut, stock > 0 ? COLOURS.count : COLOURS.out);
    this.count.position.set(x1 - (this.count.words?.width ?? 0) / 2 - PILL.dx, base + PILL.dy);
  }

  /** The grey tarp over a closed cabinet or umbrella stand, taken off in the morning. */
  private showTarp(): void {
    const c = this.sim.boothCover;
    if (fillsCorner(this.art) || c <= 0) {
      if (this.tarp) this.tarp.visible = false;
      return;
    }
    if (!this.tarp) {
      this.tarp = new Sprite(this.baker.boothTarp());
      this.tarp.anchor.set(0.5, 1);
      this.front.addChild(this.tarp);
    }
    const [w, h] = lotteryStageSizes[this.art];
    unfoldTarp(this.tarp, c, (TARP.w * w) / TARP.pictureW, (TARP.h * Math.min(h, TARP.maxH)) / TARP.pictureH, TARP.slide);
  }
}

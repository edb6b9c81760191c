// One street lot: the empty lot with its rent offer, or the player's stall
// at its growth tier with its name signs, stock pill, tarp or roller
// shutter, the dish being cooked, the staff's dishes, the scaffold and
// timer of a build, and the stall carried along the street while it is
// delivered. It reads the world and never changes it.

import { Container, Graphics, Rectangle, Sprite, Texture } from 'pixi.js';
import { SpritePool, alternateSign, inkColor, stallStageSizes, type ArtBaker, type BakedText } from '../../art';
import { stallCatalog, tierDef, type StallArt, type StallDef } from '../../content';
import type { Sim, Slot } from '../../world';
import { UiPanel } from '../../ui';
import { dishAtStep, workDone } from './dishAtStep';
import { fittedLabel } from './fittedLabel';
import { PinnedDrawing } from './PinnedDrawing';
import { RollerShutter } from './RollerShutter';
import { Scaffold } from './Scaffold';
import { GROUND_Y, bigFrontSquash, stallFrontScale } from './stallScales';
import { StallSigns } from './StallSigns';
import { stallTexts } from './texts';
import { TextPill } from './TextPill';
import { unfoldTarp } from './unfoldTarp';
import { placeArrow, upgradeArrow } from './upgradeArrow';

const COLOURS = { stock: 0x3f5f86, low: 0xd9544d, affordable: 0x4d7c3f, price: 0x9a6a1f, cooking: 0xe8a33d } as const;
const CARRY_PHASES: ReadonlySet<string> = new Set(['delivering', 'haul', 'unload', 'carry']);
const LOT_TO_COUNTER = 130;
const ARROW_DX = 200;

const PRICE = { dx: -20, dy: -330, w: 300, h: 74, tilt: -2, textX: 160, textY: 48, size: 30, maxW: 250 } as const;
/** The rent offer bobs more, and faster, when the player can pay it. */
const PRICE_BOB = { affordable: [12, 5], other: [6, 2] } as const;
const STOCK_Y = -190;
const TIMER_Y = { high: -520, low: -420 } as const;
const STAFF_DISH = { dy: -78, scale: 0.6 } as const;
const WORKING = { y: -130, anchorY: 110 / 124, bigScale: 0.95, smallScale: 1.4, popSecs: 0.12, pop: 1.6 } as const;
const PROGRESS = { x: -45, y: -110, w: 90, h: 12, fill: 84 } as const;
const SCAFFOLD_DY = 8;
/** The booth tarp over a closed small stall, and the awning tarp at night. */
const BOOTH_TARP = { x: 414 / 340, y: 320 / 380, slide: 220 } as const;
const AWNING_TARP = { x: 414 / 420, y: 255 / 300 } as const;
const SMALL_TAP = new Rectangle(-230, -420, 460, 450);

const isBig = (art: StallArt) => art === 'shop' || art === 'building';

export class StallView {
  /** Name signs of the big tiers and the roller shutter, on the house front. */
  readonly back = new Container();
  /** The stall picture, cooking dish and progress, at the counter. */
  readonly front = new Container();
  readonly empty: Sprite;
  readonly picture = new Sprite();
  readonly priceBox: UiPanel;
  priceText: BakedText | null = null;
  readonly working = new Sprite();
  readonly progress = new Graphics();
  builtKey = '';
  readonly arrow = upgradeArrow();
  readonly cover = new Sprite();
  readonly roller = new RollerShutter();
  readonly signs: StallSigns;
  carried = false;
  scaffold: Scaffold | null = null;
  readonly timer = new TextPill(18);
  readonly stockTag = new TextPill(18);
  readonly overlayDishes = new Container();
  readonly staffDishes: SpritePool;
  readonly pins: PinnedDrawing;
  lastT = 0;
  private priceKey = '';
  private progressW = -1;
  private workingScale = 1;
  private joined = false;
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly depth: Container;

  constructor(slot: Slot, art: ArtBaker, depth: Container, overlay: Container, sim: Sim, onTap: () => void) {
    this.art = art;
    this.sim = sim;
    this.depth = depth;
    this.pins = new PinnedDrawing(art);
    const { stallY } = sim.config;

    this.back.position.set(slot.x, GROUND_Y);
    this.back.zIndex = stallY - 200;
    this.roller.visible = false;
    this.signs = new StallSigns(art);
    this.back.addChild(this.roller, this.signs.back);

    this.empty = new Sprite(art.emptySlot());
    this.empty.anchor.set(0.5, 1);
    this.picture.anchor.set(0.5, 1);
    this.cover.anchor.set(0.5, 1);
    this.cover.visible = false;
    this.working.anchor.set(0.5, WORKING.anchorY);
    this.working.y = WORKING.y;
    this.working.visible = false;
    this.progress.position.set(PROGRESS.x, PROGRESS.y);
    this.front.addChild(this.picture, this.empty, this.cover, this.working, this.progress, this.signs.front);
    this.front.eventMode = 'static';
    this.front.cursor = 'pointer';
    this.front.on('pointertap', onTap);
    this.placeFront(slot.x + LOT_TO_COUNTER, stallY, stallFrontScale, SMALL_TAP);

    this.priceBox = new UiPanel(art, PRICE.w, PRICE.h, PRICE.tilt, `price${slot.index % 3}`);
    this.priceBox.visible = false;
    this.stockTag.visible = false;
    this.timer.visible = false;
    this.staffDishes = new SpritePool(this.overlayDishes, Texture.EMPTY, 0.5, WORKING.anchorY);
    this.overlayDishes.addChild(this.timer);
    overlay.addChild(this.priceBox, this.stockTag, this.arrow);
    depth.addChild(this.back, this.front);
  }

  update(slot: Slot, t: number, upgradable = false): void {
    const dt = Math.min(0.1, Math.max(0, t - this.lastT));
    this.lastT = t;
    const { stallY } = this.sim.config;
    if (!this.joined) {
      this.joined = true;
      this.overlayDishes.zIndex = stallY + 1;
      this.depth.addChild(this.overlayDishes);
    }
    this.showStaffDishes(slot);
    placeArrow(this.arrow, upgradable, slot.x + ARROW_DX, stallY - 360, t);
    const stall = slot.stallId && stallCatalog.has(slot.stallId) ? stallCatalog.get(slot.stallId) : null;
    if (stall) this.showStall(slot, stall, t, dt);
    else this.showEmpty(slot, t);
  }

  /** Releases the pictures' pins and takes every part off the street. */
  destroy(): void {
    this.pins.release();
    for (const part of [this.back, this.front, this.overlayDishes, this.priceBox, this.stockTag, this.arrow, this.scaffold]) {
      part?.destroy({ children: true });
    }
  }

  private showStall(slot: Slot, stall: StallDef, t: number, dt: number): void {
    const sim = this.sim;
    const { stallY } = sim.config;
    const setup = slot.setup ?? null;
    const shownTier = setup?.showTier ?? slot.tier;
    const art = tierDef(shownTier).art;
    const counterX = sim.counterX(slot);
    const open = sim.stallOpen(slot);

    const carrying = setup !== null && CARRY_PHASES.has(setup.phase);
    if (this.carried && !carrying) this.builtKey = '';
    this.carried = carrying;
    const key = `${stall.id}|${shownTier}|${sim.playerName}`;
    if (key !== this.builtKey || this.pins.retryDue(t * 1000)) this.rebuild(slot, stall, art, key, t);
    // A load on its way shows under its tarp, without the stall's sign.
    this.signs.front.visible = !carrying;
    if (carrying) {
      this.front.position.set(setup.cx, setup.cy + 30);
      this.front.zIndex = setup.cy + 10;
      this.front.visible = setup.cx !== 0;
    } else {
      this.front.visible = true;
    }

    this.stockTag.visible = open;
    if (open) {
      const capacity = sim.stockCap(slot);
      const text = slot.stock > 0 ? stallTexts.stock(slot.stock, capacity) : stallTexts.soldOut;
      this.stockTag.show(text, slot.stock <= capacity / 4 ? COLOURS.low : COLOURS.stock);
      this.stockTag.position.set(counterX, stallY + STOCK_Y);
    }

    this.showCover(stall, art, setup, open);
    this.showScaffold(setup, counterX);
    this.roller.visible = isBig(art);
    if (this.roller.visible) this.roller.roll(open, dt);
    this.showTimer(slot, counterX);
    this.showCooking(slot, isBig(art));
  }

  private showEmpty(slot: Slot, t: number): void {
    const sim = this.sim;
    const { stallY } = sim.config;
    if (this.builtKey) this.dropDrawing(slot);
    this.front.visible = true;
    for (const part of [this.stockTag, this.cover, this.roller, this.timer, this.working, this.progress]) part.visible = false;
    if (this.scaffold) this.scaffold.visible = false;

    this.priceBox.visible = sim.streetOpen;
    if (!sim.streetOpen) return;
    const offer = sim.buildOptions(slot.index).find((option) => !option.locked);
    const text = offer ? stallTexts.rentOffer(offer.price) : stallTexts.freeLot;
    const affordable = offer?.affordable ?? false;
    const colour = affordable ? COLOURS.affordable : COLOURS.price;
    const priceKey = `${text}|${colour}`;
    if (priceKey !== this.priceKey) {
      this.priceKey = priceKey;
      this.priceText?.destroy();
      this.priceText = fittedLabel(text, PRICE.size, colour, PRICE.maxW);
      this.priceText.position.set(PRICE.textX, PRICE.textY);
      this.priceBox.content.addChild(this.priceText);
    }
    const [amplitude, rate] = affordable ? PRICE_BOB.affordable : PRICE_BOB.other;
    this.priceBox.position.set(slot.x + PRICE.dx, stallY + PRICE.dy + amplitude * Math.sin(rate * t + slot.index));
  }

  /** Draws the stall anew at its shown tier, with its signs, and pins its pictures. */
  private rebuild(slot: Slot, stall: StallDef, art: StallArt, key: string, t: number): void {
    const sim = this.sim;
    const big = isBig(art);
    this.builtKey = key;
    this.priceBox.visible = false;
    this.empty.visible = false;
    this.roller.fit(art === 'shop' ? 330 : art === 'building' ? 450 : 400, art === 'shop' ? -59 * alternateSign(slot.index) : 0);
    const counterX = sim.counterX(slot);
    if (big) {
      const [w, h] = stallStageSizes[art];
      this.picture.texture = this.art.stallStage(stall, art, 'front', art === 'shop' ? alternateSign(slot.index) : 0);
      this.picture.scale.set(1, bigFrontSquash);
      this.placeFront(counterX, sim.config.stallY, 1, new Rectangle(-w / 2, -h, w, h));
      this.workingScale = WORKING.bigScale;
      this.signs.big(stall, art, sim.playerName, this.roller.rollerDx);
    } else {
      this.picture.texture = this.art.stallStage(stall, art);
      this.picture.scale.set(1);
      this.placeFront(counterX, sim.config.stallY, stallFrontScale, SMALL_TAP);
      this.workingScale = WORKING.smallScale;
      this.signs.small(stall, art, slot.index, stallFrontScale);
    }
    this.pins.pin(t * 1000, this.back, this.front);
  }

  /** Back to the empty lot: the drawing goes, its pins are released. */
  private dropDrawing(slot: Slot): void {
    this.builtKey = '';
    this.carried = false;
    this.picture.texture = Texture.EMPTY;
    this.signs.clear();
    this.empty.visible = true;
    this.placeFront(slot.x + LOT_TO_COUNTER, this.sim.config.stallY, stallFrontScale, SMALL_TAP);
    this.pins.release();
  }

  private placeFront(x: number, y: number, scale: number, tap: Rectangle): void {
    if (!this.carried) {
      this.front.position.set(x, y);
      this.front.zIndex = y;
    }
    this.front.scale.set(scale);
    this.front.hitArea = tap;
  }

  /** The booth tarp while a setup covers the gear, the awning tarp over a closed small stall. */
  private showCover(stall: StallDef, art: StallArt, setup: Slot['setup'], open: boolean): void {
    const cover = this.cover;
    if (isBig(art) || (!setup && open)) {
      cover.visible = false;
      return;
    }
    if (setup) {
      setTexture(cover, this.art.boothTarp());
      unfoldTarp(cover, setup.cover, BOOTH_TARP.x, BOOTH_TARP.y, BOOTH_TARP.slide);
      return;
    }
    setTexture(cover, this.art.tarp(stall.awning));
    cover.scale.set(AWNING_TARP.x, AWNING_TARP.y);
    cover.position.set(0, 0);
    cover.rotation = 0;
    cover.alpha = 1;
    cover.visible = true;
  }

  private showScaffold(setup: Slot['setup'], counterX: number): void {
    const building = setup?.phase === 'build';
    if (!building) {
      if (this.scaffold) this.scaffold.visible = false;
      return;
    }
    const { stallY } = this.sim.config;
    if (!this.scaffold) {
      this.scaffold = new Scaffold();
      this.scaffold.zIndex = stallY + 12;
      this.depth.addChild(this.scaffold);
    }
    this.scaffold.visible = true;
    this.scaffold.position.set(counterX, stallY + SCAFFOLD_DY);
    this.scaffold.progress(setup.t);
  }

  private showTimer(slot: Slot, counterX: number): void {
    const setup = slot.setup;
    this.timer.visible = Boolean(setup);
    if (!setup) return;
    const high = setup.phase === 'build' || (setup.phase === 'fit' && slot.tier >= 3);
    this.timer.show(this.sim.setupLabel(slot), COLOURS.stock);
    this.timer.position.set(counterX, this.sim.config.stallY + (high ? TIMER_Y.high : TIMER_Y.low));
  }

  /** The dish on the station pops in at each step; the bar shows how far it has come. */
  private showCooking(slot: Slot, big: boolean): void {
    const { dishId, work } = slot.station;
    const texture = dishId && work ? dishAtStep(this.art, dishId, work) : null;
    this.working.visible = texture !== null;
    this.progress.visible = texture !== null;
    if (!texture || !work) return;
    setTexture(this.working, texture);
    const pop = work.t < WORKING.popSecs ? 1 + WORKING.pop * (WORKING.popSecs - work.t) : 1;
    this.working.scale.set((big ? WORKING.bigScale : WORKING.smallScale) * pop);
    const filled = Math.round(PROGRESS.fill * workDone(work));
    if (filled === this.progressW) return;
    this.progressW = filled;
    const inset = (PROGRESS.w - PROGRESS.fill) / 2;
    this.progress
      .clear()
      .roundRect(0, 0, PROGRESS.w, PROGRESS.h, PROGRESS.h / 2)
      .fill(0xffffff)
      .stroke({ width: 2, color: inkColor });
    if (filled > 0) this.progress.roundRect(inset, inset, filled, PROGRESS.h - 2 * inset, (PROGRESS.h - 2 * inset) / 2).fill(COLOURS.cooking);
  }

  /** A dish in the hands of each of the lot's staff who works on one. */
  private showStaffDishes(slot: Slot): void {
    const y = this.sim.config.stallY + STAFF_DISH.dy;
    this.staffDishes.begin();
    for (const worker of this.sim.workers) {
      if (worker.slot !== slot.index || !worker.work || !worker.dishId) continue;
      const texture = dishAtStep(this.art, worker.dishId, worker.work);
      if (!texture) continue;
      const sprite = this.staffDishes.next(texture);
      sprite.position.set(worker.x, y);
      sprite.scale.set(STAFF_DISH.scale);
    }
    this.staffDishes.end();
  }
}

function setTexture(sprite: Sprite, texture: Texture): void {
  if (sprite.texture !== texture) sprite.texture = texture;
}

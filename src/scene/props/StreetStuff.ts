import { Container, Sprite, type Texture } from 'pixi.js';
import { bakedText, type ArtBaker, type SceneProp } from '../../art';
import { stallCatalog, type StallDef } from '../../content';
import type { Person, Sim, Slot } from '../../world';
import { uiText } from '../../ui';
import { propTexts } from '../texts';
import { drinkTable, eyeChart, LIGHT_BOX_TEXT_UP, lightBox, SANDWICH_TEXT_UP, sandwichBoard } from './propPictures';

/** A picture placed on a prop's foot: offset from the spot, scale, and its foot y decides the depth. */
interface PropPart {
  texture: Texture;
  dx: number;
  dy: number;
  scale: number;
}

type ServiceProp = 'barber' | 'bike' | 'tailor' | 'eye';

const TABLE_SCALE = 0.8;
const STOOL_SCALE = 0.75;
const STOOL_DX = -52;
const STOOL_DY = 8;
const STANDEE_DX = 10;
const STANDEE_BELOW_STAND = 150;
const LIGHT_BOX_DX = -215;
const LIGHT_BOX_BELOW_STALL = 14;
const BIN_BELOW = 30;
const BIN_SHAKE = 0.035;
const BIN_SHAKE_MS = 70;
/** How near the scrap collector digs at a bin. */
const RUMMAGE_REACH = 70;
const WHITE_TEXT = 0xfffdf6;
const LIT_TEXT = 0xd9544d;
const DARK_TEXT = 0x9a6a5a;
const SERVICE_BIKE = 0xd9544d;

/** Which bin picture a fill shows. */
export function binLevel(fill: number): number {
  return fill >= 1.05 ? 3 : fill >= 0.7 ? 2 : fill >= 0.3 ? 1 : 0;
}

function servicePropOf(sim: Sim, slot: Slot): ServiceProp | null {
  if (!slot.stallId || slot.setup) return null;
  const scene = sim.serviceSceneFor(slot.stallId) as { prop?: string } | null;
  const prop = scene?.prop;
  return prop === 'barber' || prop === 'bike' || prop === 'tailor' || prop === 'eye' ? prop : null;
}

function part(texture: Texture, dx: number, dy: number, scale: number): PropPart {
  return { texture, dx, dy, scale };
}

function serviceParts(art: ArtBaker, prop: ServiceProp): PropPart[] {
  const scene = (name: SceneProp) => art.sceneProp(name);
  switch (prop) {
    case 'barber':
      return [part(scene('barberChair'), -6, 6, 0.85), part(scene('standMirror'), 96, -12, 1.6)];
    case 'bike':
      return [part(art.motorbike(SERVICE_BIKE), 60, 30, 0.55)];
    case 'tailor':
      return [part(scene('standMirror'), -60, -10, 1.6), part(scene('fabric'), 100, -70, 1.2)];
    case 'eye':
      return [part(scene('bench'), 0, 8, 0.55), part(eyeChart(art), 150, -10, 1)];
  }
}

function stallOf(slot: Slot): StallDef | null {
  return slot.stallId && stallCatalog.has(slot.stallId) ? stallCatalog.get(slot.stallId) : null;
}

/** Words on a prop: centred lines shrunk to the width. */
function propWords(lines: string[], size: number, colour: number, lineHeight: number, maxWidth: number): Sprite {
  const words = bakedText(lines.join('\n'), { ...uiText(size, '700', colour), align: 'center', lineHeight });
  words.anchor.set(0.5);
  if (words.width > maxWidth) words.scale.set(maxWidth / words.width);
  return words;
}

/**
 * The small things the world keeps as plain records: the drinking party's
 * table, the bins and the litter, and the tables, service props, sandwich
 * boards and light boxes of the player's stalls. A keyed prop is made when
 * its key appears and destroyed when it goes; a change of state changes
 * its key, so a prop is never updated in place.
 */
export class StreetStuff {
  readonly binViews = new Map<number, Sprite>();
  readonly litterViews = new Map<number, Sprite>();
  readonly tableViews = new Map<string, Container>();
  drinkTable: Sprite | null = null;
  private readonly art: ArtBaker;
  private readonly sim: Sim;
  private readonly depth: Container;

  constructor(art: ArtBaker, sim: Sim, depth: Container) {
    this.art = art;
    this.sim = sim;
    this.depth = depth;
  }

  update(now: number): void {
    this.updateDrink();
    this.updateBins(now);
    this.updateLitter();
    this.updateProps();
  }

  private updateDrink(): void {
    const drink = this.sim.drink;
    if (drink && drink.phase !== 'come') {
      if (!this.drinkTable) {
        this.drinkTable = new Sprite(drinkTable(this.art));
        this.drinkTable.anchor.set(0.5, 1);
        this.depth.addChild(this.drinkTable);
      }
      this.drinkTable.position.set(drink.x, drink.y);
      this.drinkTable.zIndex = drink.y;
    } else if (this.drinkTable) {
      this.drinkTable.destroy();
      this.drinkTable = null;
    }
  }

  private updateBins(now: number): void {
    const diggers = this.sim.people.filter((p) => p.action === 'rummage');
    for (const bin of this.sim.bins) {
      let sprite = this.binViews.get(bin.id);
      if (!sprite) {
        sprite = new Sprite();
        sprite.anchor.set(0.5, 1);
        this.depth.addChild(sprite);
        this.binViews.set(bin.id, sprite);
      }
      const texture = this.art.bin(binLevel(bin.fill));
      if (sprite.texture !== texture) sprite.texture = texture;
      sprite.position.set(bin.x, bin.y + BIN_BELOW);
      sprite.zIndex = sprite.y;
      const dug = diggers.some((p: Person) => p.binId === bin.id && Math.abs(p.x - bin.x) < RUMMAGE_REACH);
      sprite.rotation = dug ? BIN_SHAKE * Math.sin(now / BIN_SHAKE_MS) : 0;
    }
  }

  private updateLitter(): void {
    const lying = new Set<number>();
    for (const item of this.sim.litter) {
      lying.add(item.id);
      if (this.litterViews.has(item.id)) continue;
      const sprite = new Sprite(this.art.litter(item.kind));
      sprite.anchor.set(0.5, 1);
      sprite.position.set(item.x, item.y);
      sprite.zIndex = item.y;
      this.depth.addChild(sprite);
      this.litterViews.set(item.id, sprite);
    }
    for (const [id, sprite] of this.litterViews) {
      if (lying.has(id)) continue;
      sprite.destroy();
      this.litterViews.delete(id);
    }
  }

  private updateProps(): void {
    const wanted = new Map<string, () => Container>();
    for (const slot of this.sim.ownedSlots) this.propsOf(slot, wanted);
    for (const [key, prop] of this.tableViews) {
      if (wanted.has(key)) continue;
      prop.destroy({ children: true });
      this.tableViews.delete(key);
    }
    for (const [key, make] of wanted) {
      if (this.tableViews.has(key)) continue;
      const prop = make();
      this.depth.addChild(prop);
      this.tableViews.set(key, prop);
    }
  }

  /** The keys of a stall's props, each with the maker of its picture. */
  private propsOf(slot: Slot, wanted: Map<string, () => Container>): void {
    const sim = this.sim;
    const art = this.art;
    for (const spot of sim.tableSpots(slot)) {
      wanted.set(`${slot.index}-${spot.k}`, () =>
        this.placed(spot.x, spot.y, [
          part(art.plasticTable(), 0, 0, TABLE_SCALE),
          part(art.stool(), STOOL_DX, STOOL_DY, STOOL_SCALE),
        ]),
      );
    }
    const service = servicePropOf(sim, slot);
    if (service) {
      const spot = sim.serviceSpot(slot);
      wanted.set(`svc-${slot.index}`, () => this.placed(spot.x, spot.y, serviceParts(art, service)));
    }
    const stall = stallOf(slot);
    if (sim.standeeOut(slot) && stall) {
      wanted.set(`standee-${slot.index}`, () => {
        const x = sim.counterX(slot) + STANDEE_DX;
        const prop = this.placed(x, sim.config.standY + STANDEE_BELOW_STAND, [part(sandwichBoard(art), 0, 0, 1)]);
        const name = stall.short || stall.name;
        const words = propWords([name, propTexts.standeeGood, propTexts.standeeCheap], 13, WHITE_TEXT, 17, 52);
        words.y = -SANDWICH_TEXT_UP;
        prop.addChild(words);
        return prop;
      });
    }
    if (slot.lightbox && !slot.setup && stall) {
      const lit = sim.lightboxOn(slot);
      wanted.set(`lightbox-${slot.index}-${lit ? 1 : 0}`, () => {
        const prop = this.placed(sim.counterX(slot) + LIGHT_BOX_DX, sim.config.stallY + LIGHT_BOX_BELOW_STALL, [
          part(lightBox(art, lit), 0, 0, 1),
        ]);
        const lines = [(stall.short || stall.name).toUpperCase(), sim.playerName.toUpperCase()];
        const words = propWords(lines, 18, lit ? LIT_TEXT : DARK_TEXT, 22, 108);
        words.y = -LIGHT_BOX_TEXT_UP;
        prop.addChild(words);
        return prop;
      });
    }
  }

  /** A prop standing at (x, y): its parts around the spot, sorted by its foot. */
  private placed(x: number, y: number, parts: PropPart[]): Container {
    const prop = new Container();
    prop.position.set(x, y);
    prop.zIndex = y;
    for (const p of parts) {
      const sprite = new Sprite(p.texture);
      sprite.anchor.set(0.5, 1);
      sprite.position.set(p.dx, p.dy);
      sprite.scale.set(p.scale);
      prop.addChild(sprite);
    }
    return prop;
  }

  destroy(): void {
    for (const view of [...this.binViews.values(), ...this.litterViews.values()]) view.destroy();
    for (const prop of this.tableViews.values()) prop.destroy({ children: true });
    this.drinkTable?.destroy();
    this.binViews.clear();
    this.litterViews.clear();
    this.tableViews.clear();
    this.drinkTable = null;
  }
}

// Stand-ins for what the scene uses of parts of the game that are not built
// yet: the vehicle and stall views, the HUD and its kit, the shop fronts,
// the windows' life and a few world operations of the social and street
// clusters. Each has the signature of the real one, so that the
// real one replaces it here without touching the scene. The views draw one
// plain picture each, enough to see what stands where.

import { Container, Sprite, type FederatedPointerEvent, type Texture } from 'pixi.js';
import { bakedText, type ArtBaker, type BakedText } from '../art';
import { goodsCatalog, stallCatalog, tierDef, vehicleKinds } from '../content';
import type { Sim, Slot, Vehicle } from '../world';
import { uiText } from './figures/standins';

// ---------------------------------------------------------------- the HUD's kit

/** The interface's design size: the screen shows `height` of the world's `full` height. */
export const designSize = { width: 1080, height: 1920, full: 2078 } as const;

export { uiText };

/** True while a text input or text area has focus. */
export function inputFocused(): boolean {
  const active = typeof document === 'undefined' ? null : document.activeElement;
  return active instanceof HTMLInputElement || active instanceof HTMLTextAreaElement;
}

/** A baked text in the interface's style, centred and shrunk uniformly to fit the width. */
export function fittedLabel(text: string, size: number, colour: number, maxWidth: number, weight = '700'): BakedText {
  const label = bakedText(text, uiText(size, weight, colour));
  label.anchor.set(0.5);
  if (label.width > maxWidth) label.scale.set(maxWidth / label.width);
  return label;
}

export interface Upgradable {
  goods: string[];
  slots: number[];
}

/** The in-game interface. */
export class Hud extends Container {
  modal = false;
  investOpen = false;
  reportOpen = false;
  storyOpen = false;
  pageOpen = false;
  filming = false;
  supplySlot: number | null = null;
  onFocus: ((x: number) => void) | null = null;
  onGlide: ((x: number) => void) | null = null;
  onJump: (() => void) | null = null;
  /** Toasts shown so far, newest last. */
  readonly toasts: Array<{ text: string; tap?: () => void }> = [];
  readonly art: ArtBaker;
  readonly sim: Sim;

  constructor(art: ArtBaker, sim: Sim) {
    super();
    this.art = art;
    this.sim = sim;
  }

  toast(text: string, tap?: () => void): void {
    this.toasts.push({ text, tap });
  }

  openDebt(): void {}
  openSupply(): void {}
  openGoods(_goodsId: string): void {}
  openStall(_slotIndex: number): void {}
  openBuild(_slot: Slot): void {}
  openJournal(_tab: 'achievements' | 'stories', _source: 'toast'): void {}
  trackTap(_event: FederatedPointerEvent): void {}

  upgradable(): Upgradable {
    return { goods: [], slots: [] };
  }

  layoutFor(_width: number, _scale: number): void {}
  update(_t: number): void {}
}

// ---------------------------------------------------------------- vehicles and stalls

/** One picture standing on its foot at (x, y), sorted by y in the depth layer. */
class Standee {
  readonly root = new Container();
  private readonly sprite = new Sprite();

  constructor(layer: Container) {
    this.sprite.anchor.set(0.5, 1);
    this.root.addChild(this.sprite);
    layer.addChild(this.root);
  }

  show(texture: Texture, x: number, y: number, dir = 1, scale = 1, alpha = 1): void {
    if (this.sprite.texture !== texture) this.sprite.texture = texture;
    this.sprite.scale.set(scale * dir, scale);
    this.root.position.set(x, y);
    this.root.zIndex = y;
    this.root.alpha = alpha;
  }

  destroy(): void {
    this.root.destroy({ children: true });
  }
}

/** A view drawn as one picture in a layer. */
class PictureView {
  protected readonly body: Standee;
  protected readonly art: ArtBaker;

  constructor(art: ArtBaker, layer: Container) {
    this.art = art;
    this.body = new Standee(layer);
  }

  destroy(): void {
    this.body.destroy();
  }
}

function vehicleTexture(art: ArtBaker, vehicle: Vehicle): Texture {
  const kind = vehicleKinds.has(vehicle.defId) ? vehicleKinds.get(vehicle.defId) : null;
  const colour = vehicle.color;
  switch (kind?.shape) {
    case 'bicycle':
      return art.bicycle(colour);
    case 'bike':
      return art.motorbike(colour, vehicle.model || 'wave');
    case 'bus':
      return art.bus(colour);
    case 'garbage':
      return art.garbageTruck(colour);
    case 'cargo':
      return art.cargoTrike(colour);
    case 'truck':
      return vehicle.defId === 'xecanhsat' ? art.policePickup() : art.flatbedTruck(colour);
    default:
      return art.car(colour);
  }
}

export class VehicleView extends PictureView {
  constructor(_vehicle: Vehicle, art: ArtBaker, depth: Container) {
    super(art, depth);
  }

  update(vehicle: Vehicle, _time: number): void {
    this.body.show(vehicleTexture(this.art, vehicle), vehicle.x, vehicle.y, vehicle.dir);
  }
}

/** A view drawn as one picture that the player can tap. */
class TappablePicture extends PictureView {
  protected readonly sim: Sim;

  constructor(art: ArtBaker, depth: Container, sim: Sim, onTap: () => void) {
    super(art, depth);
    this.sim = sim;
    this.body.root.eventMode = 'static';
    this.body.root.cursor = 'pointer';
    this.body.root.on('pointertap', onTap);
  }
}

export class StallView extends TappablePicture {
  constructor(_slot: Slot, art: ArtBaker, depth: Container, _overlay: Container, sim: Sim, onTap: () => void) {
    super(art, depth, sim, onTap);
  }

  update(slot: Slot, _time: number, _upgradable = false): void {
    const stall = slot.stallId && stallCatalog.has(slot.stallId) ? stallCatalog.get(slot.stallId) : null;
    const texture = stall ? this.art.stallStage(stall, tierDef(slot.tier).art) : this.art.emptySlot();
    this.body.show(texture, this.sim.counterX(slot), this.sim.config.stallY + 60, 1, 0.8);
  }
}

export class GoodsDisplay extends TappablePicture {
  private readonly goodsId: string;

  constructor(art: ArtBaker, depth: Container, sim: Sim, goodsId: string, onTap: () => void, _overlay: Container) {
    super(art, depth, sim, onTap);
    this.goodsId = goodsId;
  }

  update(_time: number, _upgradable = false): void {
    const level = this.sim.levelOf(goodsCatalog.get(this.goodsId));
    this.body.show(this.art.lottery(level.art), this.sim.config.standX, this.sim.config.stallY + 60, 1, 0.8);
  }
}

export class StreetFog {
  constructor(_art: ArtBaker, _depth: Container, _overlay: Container, _sim: Sim) {}
  update(): void {}
}

export class SidewalkGearView {
  constructor(_sim: Sim, _art: ArtBaker, _depth: Container) {}
  update(): void {}
}

// ---------------------------------------------------------------- shop fronts and windows

/** The house fronts and their shop scenes. */
export class FrontRow {
  constructor(_art: ArtBaker, _sim: Sim, _back: Container, _depth: Container) {}
  update(_time: number, _dt: number): void {}
}

/** The life in the city's windows and the street's ambience. */
export class CityWindowsLife {
  constructor(_art: ArtBaker, _sim: Sim, _back: Container, _depth: Container, _overlay: Container, _sky: Container) {}
  update(_dt: number, _left: number, _right: number): void {}
}

// ---------------------------------------------------------------- world operations still to come

interface InteriorSpot {
  id: string;
  item: string;
  label: string;
  x: number;
  y: number;
}

/** What the story director shows behind a story door. */
export interface InteriorView {
  beat: { room?: string; spots: InteriorSpot[] };
  viewed: ReadonlySet<string>;
  host: string;
}

interface LaterWorld {
  perkValue?(id: string): string;
  secretActionValue?(secretId: string, actionId: string): string;
  allSecrets?: ReadonlyArray<{ id: string; actions?: ReadonlyArray<{ id: string; effect?: string }> }>;
  tideDeep?(x: number): number;
}

interface LaterDirector {
  interior?(doorKey: string): InteriorView | null;
  inspect?(doorKey: string, spotId: string): string;
}

function later(sim: Sim): LaterWorld {
  return sim as unknown as LaterWorld;
}

/** The perk's worth in money as a text, or empty. */
export function perkValue(sim: Sim, id: string): string {
  return later(sim).perkValue?.(id) ?? '';
}

/** The value text of a secret's action, or empty. */
export function secretActionValue(sim: Sim, secretId: string, actionId: string): string {
  return later(sim).secretActionValue?.(secretId, actionId) ?? '';
}

/** The actions of a secret (id and effect), in order. */
export function secretActions(sim: Sim, secretId: string): ReadonlyArray<{ id: string; effect?: string }> {
  return later(sim).allSecrets?.find((secret) => secret.id === secretId)?.actions ?? [];
}

/** The depth class (0, 0.5 or 1) of the street's stretch at x under the flood. */
export function tideDeep(sim: Sim, x: number): number {
  return later(sim).tideDeep?.(x) ?? 0;
}

/** The story director's interior behind a door, or null. */
export function directorInterior(sim: Sim, doorKey: string): InteriorView | null {
  return (sim.director as LaterDirector).interior?.(doorKey) ?? null;
}

/** What the director tells of a spot inspected in an interior. */
export function directorInspect(sim: Sim, doorKey: string, spotId: string): string {
  return (sim.director as LaterDirector).inspect?.(doorKey, spotId) ?? '';
}

// The contact-sheet pictures of the business views: every stall kind at its
// four tiers, the ticket stand at its levels, and the states a lot goes
// through (rent offer, selling, closed, delivered, built, sold out), with
// the gate and the neighbours' sidewalk gear.

import { lotteryStageSizes, stallStageSizes, type ArtBaker } from '../../../art';
import { goodsCatalog, stallCatalog, tierDef, type GoodsArt, type StallDef } from '../../../content';
import { Sim, type Phase, type Slot, type Worker } from '../../../world';
import { WorkerView } from '../../../figures';
import { VehicleView } from '../../vehicles';
import { GoodsDisplay } from '../GoodsDisplay';
import { SidewalkGearView } from '../SidewalkGearView';
import { StallView } from '../StallView';
import { StreetFog } from '../StreetFog';
import { SheetCell } from './SheetCell';

const SEED = 20260925;
const STREET_QUEST = 'veso.man1';
const TIER_WINDOW = { x: 900, y: 230, w: 2150, h: 1200, scale: 0.45 } as const;
const STAND_WINDOW = { x: 250, y: -60, w: 1100, h: 1480, scale: 0.42 } as const;
const LOT_WINDOW = { dx: -330, y: 640, w: 820, h: 800, scale: 0.5 } as const;
const DELIVERY_WINDOW = { dx: -330, y: 700, w: 1100, h: 1300, scale: 0.37 } as const;
const TIERS = [1, 2, 3, 4] as const;
const GEAR_HOUR = 10;

/** A seeded world with the street open (or not) in a phase of the day. */
export function sheetWorld(open = true, phase: Phase = 'open'): Sim {
  const sim = new Sim(undefined, SEED);
  if (open) sim.questsDone.add(STREET_QUEST);
  sim.phase = phase;
  sim.viewLeft = 0;
  sim.viewRight = 4000;
  return sim;
}

/** A stall view on a lot, with the back picture the street tile would paint behind a shop or building. */
function mountStall(cell: SheetCell, art: ArtBaker, slot: Slot, upgradable = false): StallView {
  const view = new StallView(slot, art, cell.depth, cell.overlay, cell.sim, () => {});
  const stall = slot.stallId ? stallCatalog.get(slot.stallId) : null;
  const tierArt = tierDef(slot.setup?.showTier ?? slot.tier).art;
  if (stall && (tierArt === 'shop' || tierArt === 'building')) {
    const door = tierArt === 'shop' ? (slot.index % 2 === 0 ? 1 : -1) : 0;
    cell.backdrop(art.stallStage(stall, tierArt, 'back', door), slot.x, 1180, stallStageSizes[tierArt][0]);
  }
  cell.steps.push((t) => view.update(slot, t, upgradable));
  return view;
}

function stock(sim: Sim, slot: Slot, share: number): void {
  slot.stock = Math.round(sim.stockCap(slot) * share);
}

/** A stall kind at its four tiers on four neighbouring lots, selling, the umbrella stall cooking. */
export function tierCell(art: ArtBaker, stall: StallDef): SheetCell {
  const sim = sheetWorld();
  const cell = new SheetCell(sim, `${stall.name} · nấc 1–4`, TIER_WINDOW);
  while (sim.slots.length < TIERS.length) sim.addSlot();
  TIERS.forEach((tier, i) => {
    const slot = sim.slots[i];
    Object.assign(slot, { stallId: stall.id, tier });
    stock(sim, slot, 0.6);
    if (tier === 2) cook(slot, stall);
    mountStall(cell, art, slot, tier === 1);
  });
  return cell;
}

/** The station at work on the stall's first dish, at its third step. */
function cook(slot: Slot, stall: StallDef): void {
  const dish = stall.dishes[0];
  slot.station = { dishId: dish.id, forCustomer: null, work: { steps: [{ kind: 'take', label: '', time: 1 }, { kind: 'scoop', label: '', time: 1 }, { kind: 'hand', label: '', time: 1 }], step: 2, t: 0.5 } };
}

/** The ticket stand at a level, over the crossroad's corner house. */
export function standCell(art: ArtBaker, caption: string, level: number, fields: { stock: number; cover?: number; open?: boolean; carried?: boolean; upgradable?: boolean }): SheetCell {
  const sim = sheetWorld(fields.open ?? true);
  sim.goodsLevels.set('veso', level);
  sim.stock.set('veso', fields.stock);
  sim.boothCover = fields.cover ?? 0;
  if (fields.carried) sim.booth = { placed: false, x: 1150, y: 1420 };
  const cell = new SheetCell(sim, caption, STAND_WINDOW);
  const levelArt = sim.levelOf(goodsCatalog.get('veso')).art;
  if (levelArt === 'agency' || levelArt === 'tower') standBack(cell, art, levelArt);
  const view = new GoodsDisplay(art, cell.depth, sim, 'veso', () => {}, cell.overlay);
  cell.steps.push((t) => view.update(t, fields.upgradable ?? false));
  const gate = new StreetFog(art, cell.depth, cell.overlay, sim);
  cell.steps.push(() => gate.update());
  return cell;
}

/** The agency's or tower's building, which the crossroad paints into the corner house. */
function standBack(cell: SheetCell, art: ArtBaker, level: Extract<GoodsArt, 'agency' | 'tower'>): void {
  const { cornerHouse } = cell.sim.config;
  const [w] = lotteryStageSizes[level];
  const width = (w * (cornerHouse.w + 12)) / (w - (level === 'agency' ? 40 : 60));
  cell.backdrop(art.lottery(level, 'back'), cornerHouse.x + cornerHouse.w / 2, 1180, width);
}

type LotCase = { caption: string; slot?: Partial<Slot>; open?: boolean; phase?: Phase; coins?: number; stockShare?: number; upgradable?: boolean };

/** One lot in a state of its life. */
export function lotCell(art: ArtBaker, lot: LotCase): SheetCell {
  const sim = sheetWorld(lot.open ?? true, lot.phase ?? 'open');
  if (lot.coins !== undefined) sim.coins = lot.coins;
  const slot = sim.slots[0];
  Object.assign(slot, lot.slot ?? {});
  if (lot.stockShare !== undefined) stock(sim, slot, lot.stockShare);
  const cell = new SheetCell(sim, lot.caption, { ...LOT_WINDOW, x: slot.x + LOT_WINDOW.dx });
  mountStall(cell, art, slot, lot.upgradable);
  if (!sim.streetOpen) {
    const gate = new StreetFog(art, cell.depth, cell.overlay, sim);
    cell.steps.push(() => gate.update());
  }
  return cell;
}

/** A cart cooking with a worker carrying a dish to a customer. */
export function servingCell(art: ArtBaker): SheetCell {
  const stall = stallCatalog.get('phobo');
  const cell = lotCell(art, { caption: 'Nấu, bưng món · nâng cấp được', slot: { stallId: stall.id, tier: 1 }, stockShare: 0.7, upgradable: true });
  const sim = cell.sim;
  const slot = sim.slots[0];
  cook(slot, stall);
  const worker: Worker = {
    id: 'slot-0-0', slot: 0, goodsId: null, index: 0, x: sim.counterX(slot) + 170, y: sim.config.stallY + 40, dir: 1, pose: 'walk',
    task: null, work: { steps: [{ kind: 'hand', label: 'Đưa khách', time: 1 }], step: 0, t: 0.3 }, servingId: null,
    dishId: stall.dishes[1]?.id ?? stall.dishes[0].id, look: { shirt: 0xf08a4b, pants: 0x3c3a38, head: 'hair', accent: 0xffffff, top: 'apron' },
    name: 'Lan', rid: 0, hunger: 0, tired: 0, shift: 'working', shiftTimer: 0,
  };
  sim.workers.push(worker);
  const view = new WorkerView(worker, art, cell.depth);
  cell.steps.unshift((t) => view.update(worker, sim, t));
  return cell;
}

/** A new stall arriving covered on the crew's parked truck. */
export function deliveryCell(art: ArtBaker): SheetCell {
  const sim = sheetWorld();
  const slot = sim.slots[0];
  const truckX = sim.counterX(slot) + 260;
  const truck = { id: sim.nextId++, defId: 'xetai', x: truckX, y: sim.config.parkY, dir: -1 as const, riderId: -1, exitX: 0, odometer: 0, state: 'parked' as const, targetX: null, speed: 0, length: 470, blink: true, model: 'truck', color: 0x3f7fb5, cargo: 2 };
  sim.vehicles.push(truck);
  Object.assign(slot, { stallId: 'banhmi', tier: 1, setup: { phase: 'unload', t: 0, truck: truck.id, porters: [], cover: 1, cx: truck.x + 90, cy: truck.y - 110 } });
  const cell = new SheetCell(sim, 'Giao quầy mới: phủ bạt trên xe tải', { ...DELIVERY_WINDOW, x: slot.x + DELIVERY_WINDOW.dx });
  const view = new VehicleView(truck, art, cell.depth);
  cell.steps.push((t) => view.update(truck, t));
  mountStall(cell, art, slot);
  return cell;
}

/** Sets the world's clock to a game hour of the open day. */
function atHour(sim: Sim, hour: number): void {
  const { dayStartHour, dayEndHour, dayLength } = sim.config;
  sim.clock = ((hour - dayStartHour) / (dayEndHour - dayStartHour)) * dayLength;
}

/** The sidewalk gear of the first shop in view that sets out that kind, mid-morning. */
export function gearCell(art: ArtBaker, caption: string, kinds: readonly string[]): SheetCell | null {
  const sim = sheetWorld();
  atHour(sim, GEAR_HOUR);
  sim.viewLeft = 0;
  sim.viewRight = 14000;
  const house = sim.houses(0, 14000).find((h) => sim.gearOf(h).some((piece) => kinds.includes(piece.kind)));
  if (!house) return null;
  sim.viewLeft = house.x - 200;
  sim.viewRight = house.x + house.w + 200;
  const cell = new SheetCell(sim, `${caption} · ${house.shop.sign}`, { x: house.x - 60, y: 1020, w: house.w + 120, h: 360, scale: 0.75 });
  const view = new SidewalkGearView(sim, art, cell.depth);
  cell.steps.push(() => view.update());
  return cell;
}

// Close-ups of the ambient life for the browser runner: every window act,
// balcony chore and phase of the falling air conditioner, and every tower
// act, staged on the real street at the moment that shows it, so that a
// person can look at them all in three pictures.

import type { Street } from '../../../boot/streetPage/streetHarness';
import { AcJob, type AcPhase } from '../balcony/AcJob';
import { balconies } from '../balcony/balconies';
import { laundryFor } from '../balcony/balconyPlan';
import { BalconyCouple } from '../balcony/BalconyCouple';
import { FallingItem } from '../balcony/FallingItem';
import { Fetcher } from '../balcony/Fetcher';
import { ResidentJob } from '../balcony/ResidentJob';
import { Tenant, type TowerAct } from '../towers/Tenant';
import { paneOf, PANE_W } from '../towers/towerPanes';
import { craftActs, towerFights, towerGossip, towerLines, towerQuarrels } from '../towers/towerTexts';
import { CaughtGuest } from '../windows/CaughtGuest';
import { DayGuest } from '../windows/DayGuest';
import { FrostGuest } from '../windows/FrostGuest';
import { NightGuest } from '../windows/NightGuest';
import { visibleWindows, type HalfWindow } from '../windows/visibleWindows';
import type { GuestContext, WindowGuest } from '../windows/WindowGuest';

const STEP = 1 / 30;

/** A vignette made in a window, and the moment it is shown at. */
type Staged = readonly [make: (spot: HalfWindow) => WindowGuest, at: number];

/** Runs an update until the moment t. */
function advance(update: (dt: number, time: number) => void, t: number): void {
  for (let time = 0; time < t; time += STEP) update(STEP, time);
}

function layersOf(street: Street) {
  const { back, depth, overlay } = street.scene.layers;
  return { back, depth, overlay, figures: street.scene.ambient.balcony.layer };
}

/** A fixed random value for each staged piece, so the pictures stay the same. */
const fixed = (v: number) => () => v;

/** One vignette of each act in the windows of the view, each at its telling moment. */
export function stageWindows(street: Street): number {
  const { sim, art } = street;
  const { back, overlay } = layersOf(street);
  const ctx = (v: number): GuestContext => ({ art, back, overlay, rand: fixed(v), toss: (kind, color, x, y) => street.scene.ambient.tossed.toss(kind, color, x, y) });
  const names = ['chị Lan', 'anh Tư'];
  const acts: ReadonlyArray<Staged> = [
    ...['laundry', 'water', 'stretch', 'blanket', 'karaoke', 'chat'].map((act): Staged => [(spot) => new DayGuest(ctx(0.3), spot, act, 12, names), 2.5]),
    [(spot) => new DayGuest(ctx(0.2), spot, 'complain', 5, names, { x: 0, sill: 0, names }), 1.5],
    [(spot) => new NightGuest(ctx(0.4), spot, names), 4],
    [(spot) => new CaughtGuest(ctx(0.4), spot, names), 1.5],
    [(spot) => new CaughtGuest(ctx(0.4), spot, names), 4.6],
    [(spot) => new CaughtGuest(ctx(0.4), spot, names), 9.5],
    ...[4, 7.3, 3, 5, 6, 9.2].map((at, v): Staged => [(spot) => new FrostGuest(ctx((v + 0.5) / 6), spot, names), at]),
  ];
  const spots = visibleWindows(sim, sim.viewLeft, sim.viewRight);
  acts.slice(0, spots.length).forEach(([make, at], i) => {
    const guest = make(spots[i]);
    advance((dt, time) => guest.update(dt, time), at);
  });
  return Math.min(acts.length, spots.length);
}

/** Laundry on every line, a chore, a couple, a fetcher and the air conditioner's phases, one balcony each. */
export function stageBalconies(street: Street): string[] {
  const { sim, art } = street;
  const layers = layersOf(street);
  const life = street.scene.ambient.balcony;
  const list = balconies(sim, sim.viewLeft, sim.viewRight).filter((b) => b.door > sim.viewLeft + 40 && b.door < sim.viewRight - 40);
  for (const b of list) Object.assign(life.planOf(b), { wash: true, hung: true, blowAt: -1, items: laundryFor(b, life.planOf(b).hash) });
  const staged: string[] = [];
  const [hang, couple, ...rest] = list;
  if (hang) {
    const job = new ResidentJob(art, hang, 'hang', false, [hang.left + 60], layers, fixed(0.4));
    advance((dt, time) => job.update(dt, time), 2.4);
    staged.push(`hang ${hang.key}`);
  }
  if (couple) {
    const pair = new BalconyCouple(art, couple, layers, fixed(0.5));
    advance((dt, time) => pair.update(dt, time), 7);
    staged.push(`couple ${couple.key}`);
  }
  const phases: Array<[AcPhase, number]> = [['rattle', 1.8], ['wreck', 4], ['bow', 9.5], ['fix', 24]];
  phases.forEach(([phase, at], i) => {
    const b = rest[i];
    if (!b) return;
    const job = new AcJob(art, sim, b, layers, fixed(0.3 + 0.1 * i));
    advance((dt, time) => job.update(dt, time, true), at);
    staged.push(`ac ${job.phase} (${phase}) ${b.key}`);
  });
  const last = rest[phases.length] ?? list[list.length - 1];
  if (last) {
    const blown = new FallingItem('shirt', 0x3f7fb5, last.left + 80, last.lineY + 20, layers, fixed(0.5));
    advance((dt) => blown.update(dt, sim), 1.2);
    const lying = new FallingItem('bra', 0xe0473c, last.right - 60, 1300, layers, fixed(0.5));
    advance((dt) => lying.update(dt, sim), 3);
    const fetcher = new Fetcher(art, sim, last, lying, layers, fixed(0.5));
    advance((dt, time) => fetcher.update(dt, time), 7.5);
    staged.push(`fetcher ${fetcher.phase} ${last.key}`);
  }
  return staged;
}

/** Every act of the staff upstairs in the panes of the buildings on the lots. */
export function stageTowers(street: Street, lots: readonly number[]): number {
  const { sim, art } = street;
  const { back, overlay } = layersOf(street);
  const solo: TowerAct[] = ['count', 'phone', 'boxes', 'eat', 'paper', 'nap', 'wipe', 'water', 'craft', 'selfie', 'chat', 'meet'];
  const pairs: Array<[TowerAct, number, number, number]> = [
    ['meet', 0, 0, 5.2],
    ['argue', 0, 2, 3],
    ['fight', 1, 0, 5.2],
  ];
  let count = 0;
  const put = (lot: number, act: TowerAct, floor: number, column: number, pair: boolean, at: number) => {
    const slot = sim.slots[lot];
    const pane = paneOf(slot.x, floor, column);
    const exchange = (act === 'argue' ? towerQuarrels : act === 'fight' ? towerFights : towerGossip)[0];
    const look = { shirt: [0xe0473c, 0x3f7fb5, 0x6fae5a, 0xf2c43d][(floor + column) % 4], pants: 0x3c3a38, head: ['hair', 'hairLong', 'cap'][column % 3], accent: 0xfffdf6, top: 'tee' };
    const tenant = new Tenant(
      art,
      {
        kind: slot.stallId!,
        slot: lot,
        act,
        x: pair ? pane.x + PANE_W / 2 : pane.x,
        top: pane.top,
        pair,
        looks: [look, { ...look, shirt: 0x8b6cc4, head: 'hairLong' }],
        facing: column % 2 === 0 ? 1 : -1,
        total: 20,
        sayAt: 1,
        say: pair ? exchange[0] : act === 'craft' ? craftActs[slot.stallId!].texts[0] : (towerLines[`tower.${act}`] ?? towerLines['tower.chat'])[0],
        reply: pair ? exchange[1] : null,
        craft: act === 'craft' ? { prop: (['pot', 'cup', 'bread', 'bowl', 'fryer'] as const)[count % 5], stall: slot.stallId! } : null,
      },
      { back, overlay },
      fixed(0.5),
    );
    advance((dt, time) => tenant.update(dt, time), at);
    count++;
  };
  solo.forEach((act, i) => put(lots[0], act, Math.floor(i / 4), i % 4, false, 2.6));
  for (const [act, floor, column, at] of pairs) put(lots[1], act, floor, column, true, at);
  put(lots[1], 'craft', 1, 2, false, 2.6);
  put(lots[1], 'craft', 1, 3, false, 2.6);
  put(lots[1], 'craft', 2, 0, false, 2.6);
  put(lots[1], 'craft', 2, 1, false, 2.6);
  return count;
}

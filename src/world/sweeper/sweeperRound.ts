// The street sweeper's round: to the nearest litter, sweeping, to the bin and
// dumping, then off duty after his shift.

import type { Sim } from '../Sim';
import type { Person } from '../records';
import { registerStates } from '../streetLife/personStates';
import { moverLabels as L } from '../streetLife/streetTexts';
import { laterPersonFields } from '../core/people';

/** The sweeper's kung fu: a leap at litter from (x0, y0) to (x1, y1), or a class for the kids around her. */
export interface Kungfu {
  mode: 'jump' | 'class';
  t: number;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
  kids: number[];
}

declare module '../records' {
  interface Person {
    kf?: Kungfu;
    /** When she last tried a leap. */
    kfCool?: number;
    /** She has given her kids' class. */
    kfTaught?: boolean;
    /** The hour she came. */
    bornHour?: number;
  }
  interface PersonStates {
    sweeping: true;
  }
}

laterPersonFields('kf', 'kfCool', 'kfTaught', 'bornHour');

const SHIFT_HOURS = 4;
const SWEEPER_PACE = 0.85;
const JUMP_NEAR = 180;
const JUMP_FAR = 560;
const JUMP_EVERY = 6;
const BEHIND_COST = 120;
const BROOM_DX = 36;
const BROOM_REACH = 110;
const LOAD = 4;
const BIN_DX = 46;
const PER_PIECE = 0.04;
/** Stages of the round: to the litter, sweeping, to the bin, dumping, off duty. */
const TO_LITTER = 0;
const SWEEPING = 1;
const TO_BIN = 2;
const DUMPING = 3;
const OFF = 4;

function nearestLitter(sim: Sim, p: Person) {
  let best: { x: number; y: number } | null = null;
  let bestCost = Infinity;
  for (const l of sim.litter) {
    if (l.claimed) continue;
    const cost = Math.abs(l.x - p.x) + ((l.x - p.x) * p.dir < 0 ? BEHIND_COST : 0);
    if (cost < bestCost) {
      best = l;
      bestCost = cost;
    }
  }
  return best;
}

function offDuty(sim: Sim, p: Person, dt: number): void {
  const cfg = sim.config;
  p.dir = -1;
  p.x -= cfg.walkSpeed * SWEEPER_PACE * dt;
  p.y += (cfg.walkY + 40 - p.y) * Math.min(1, 4 * dt);
  sim.moved(p, L.sweeperOff);
  if (sim.offscreen(p.x, -1)) p.state = 'gone';
}

function toLitter(sim: Sim, p: Person, dt: number): void {
  const h = sim.hour;
  const born = p.bornHour ?? h;
  const target = nearestLitter(sim, p);
  const shiftOver = h >= born + SHIFT_HOURS || h < born;
  if (shiftOver || !target) {
    // Only a sweeper still on shift finds the street clean.
    if (!shiftOver && sim.sweptAt < 0) sim.sweptAt = h;
    p.qty = OFF;
    return;
  }
  const d = Math.abs(target.x - p.x);
  if (d >= JUMP_NEAR && d <= JUMP_FAR && sim.elapsed - (p.kfCool ?? -Infinity) >= JUMP_EVERY) {
    p.kfCool = sim.elapsed;
    if (sim.rand() < 0.4) {
      sim.talk(p, 'sweeper.kungfu');
      p.kf = { mode: 'jump', t: 0, x0: p.x, y0: p.y, x1: target.x, y1: target.y, kids: [] };
      p.stopX = target.x;
      return;
    }
  }
  if (!sim.walkTo(p, target.x + BROOM_DX, target.y, dt, SWEEPER_PACE)) return;
  p.qty = SWEEPING;
  p.wait = 2.2 + sim.rand();
}

function sweep(sim: Sim, p: Person, dt: number): void {
  p.wait -= dt;
  if (p.wait > 0) return;
  const before = sim.litter.length;
  sim.sweepLitter(p.x - BROOM_DX, p.y, BROOM_REACH);
  p.roam += before - sim.litter.length;
  p.qty = p.roam >= LOAD || sim.litter.length === 0 ? TO_BIN : TO_LITTER;
}

function toBin(sim: Sim, p: Person, dt: number): void {
  const bin = sim.nearestBin(p.x);
  if (!bin) {
    p.qty = TO_LITTER;
    return;
  }
  if (!sim.walkTo(p, bin.x + BIN_DX, bin.y + 6, dt, SWEEPER_PACE)) return;
  p.qty = DUMPING;
  p.wait = 1;
}

function dump(sim: Sim, p: Person, dt: number): void {
  p.wait -= dt;
  if (p.wait > 0) return;
  const bin = sim.nearestBin(p.x);
  if (bin) sim.fillBin(bin, PER_PIECE * p.roam);
  p.roam = 0;
  p.qty = TO_LITTER;
}

registerStates({
  sweeping(sim, p, dt) {
    if (sim.sweeperKungfu(p, dt)) return;
    if (p.qty === OFF) offDuty(sim, p, dt);
    else if (p.qty === SWEEPING) sweep(sim, p, dt);
    else if (p.qty === TO_BIN) toBin(sim, p, dt);
    else if (p.qty === DUMPING) dump(sim, p, dt);
    else toLitter(sim, p, dt);
  },
});

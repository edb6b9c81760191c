// The city's own life around the street: the bus line, ATM users, the power
// cut, people sheltering from rain, children splashing in a flood, gusts
// taking umbrellas, the noodle cart, and the street events' steps.

import { atmSpots, roundHalfUp } from '../../shared';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import type { Person } from '../records';
import { pick } from '../core/pick';
import { inView } from '../core/view';
import { stepBusLine } from '../traffic';
import { newReaction } from '../street/crowds';

declare module '../Sim' {
  interface Sim {
    updateCityLife(dt: number): void;
  }
}

const ATM_NEAR_VIEW = 300;
const SHELTER_RAIN = 0.55;
const SHELTER_REACH = 400;
const SHELTER_SPREAD = 140;
const SHELTER_SHIFT = 48;
const SHELTER_SHIFTS = 6;
const SHELTER_CLEAR = 44;
const SPLASH_FLOOD = 0.3;
const GUST_RAIN = 0.45;
const NOODLE_RETRY = 0.25;

function walkingBystanders(sim: Sim, inset: number, extra: (p: Person) => boolean): Person[] {
  return sim.people.filter((p) => p.state === 'walking' && inView(sim, p.x, -inset) && sim.bystander(p) && extra(p));
}

function sendAtmUser(sim: Sim): void {
  const spots = atmSpots(sim.config).filter(
    (x) =>
      inView(sim, x, ATM_NEAR_VIEW) &&
      !sim.people.some((p) => p.kind === 'atm' && p.stopX === x && p.state !== 'gone'),
  );
  if (spots.length === 0) return;
  const spot = pick(sim, spots);
  const def = sim.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly);
  sim.spawnPerson('atm', def, sim.lookFor(def), 'bo', sim.rand() < 0.5, spot, spot);
}

/** No other scene holds the street, so the power cut may start. */
function quiet(sim: Sim): boolean {
  return (
    !sim.powerJob &&
    !sim.angelLive() &&
    !sim.tow &&
    sim.leases.tows.length === 0 &&
    !sim.liquidation &&
    !sim.ownedSlots.some((s) => s.setup)
  );
}

function powerCut(sim: Sim, open: boolean, dt: number): void {
  const due = open && sim.powerAt > 0 && sim.hour >= sim.powerAt;
  if (due && quiet(sim)) {
    sim.powerAt = -1;
    sim.startPowerJob();
  }
  if (sim.powerJob) sim.updatePowerJob(dt);
}

/** A spot by the door of the nearest house within reach, stepped aside from the spots others already hold; null with no house near. */
function shelterSpot(sim: Sim, p: Person, taken: number[]): number | null {
  const doors = sim.houses(p.x - SHELTER_REACH, p.x + SHELTER_REACH).map((h) => h.door);
  const near = doors.filter((d) => Math.abs(d - p.x) <= SHELTER_REACH);
  if (near.length === 0) return null;
  const door = near.reduce((best, d) => (Math.abs(d - p.x) < Math.abs(best - p.x) ? d : best));
  let spot = door + (sim.rand() - 0.5) * SHELTER_SPREAD;
  // Outward by turns, 48 px further each time: +48, −48, +96, −96 ...
  for (let k = 0; k < SHELTER_SHIFTS && taken.some((x) => Math.abs(x - spot) < SHELTER_CLEAR); k++) {
    spot += (k % 2 === 0 ? 1 : -1) * SHELTER_SHIFT * (k + 1);
  }
  return spot;
}

function shelter(sim: Sim, dt: number): void {
  const mult = sim.lively.mult;
  if (sim.weather.rain <= SHELTER_RAIN || sim.rand() >= 0.5 * dt * mult) return;
  const sheltering = sim.people.filter((p) => p.react?.kind === 'shelter');
  if (sheltering.length >= roundHalfUp(6 * mult)) return;
  const cfg = sim.config;
  const who = walkingBystanders(sim, 100, (p) => p.y > cfg.facadeY && p.pal === undefined);
  if (who.length === 0) return;
  const p = pick(sim, who);
  const taken = sheltering.map((o) => Number(o.react?.ax ?? o.x));
  const x = shelterSpot(sim, p, taken);
  if (x === null) return;
  p.react = newReaction('shelter', 60, 60, { x, ax: x, ay: cfg.facadeY + 16 + sim.rand() * 24 });
}

function splash(sim: Sim, dt: number): void {
  if (sim.weather.flood <= SPLASH_FLOOD || sim.rand() >= 0.1 * dt) return;
  const kids = sim.people.filter(
    (p) => p.body === 'kid' && (p.state === 'walking' || p.state === 'following') && inView(sim, p.x) && sim.bystander(p),
  );
  if (kids.length === 0) return;
  const kid = pick(sim, kids);
  kid.react = newReaction('splash', 3.5, 3.5, { x: kid.x });
}

function gust(sim: Sim, dt: number): void {
  const w = sim.weather;
  if (w.rain <= GUST_RAIN || sim.rand() >= 0.02 * dt * (1 + 4 * w.wind) * sim.lively.mult) return;
  const who = walkingBystanders(sim, 150, (p) => p.body !== 'kid' && p.y > sim.config.facadeY);
  if (who.length === 0) return;
  const p = pick(sim, who);
  const right = sim.rand() < 0.5;
  const x = p.x + (right ? 1 : -1) * (180 + sim.rand() * 80);
  p.react = newReaction('gust', 6.2, 6.2, { x, n: right ? 1 : 0 });
  sim.flash(p.x, p.y, 'fun', 'gust', 0.3, 6);
}

function noodleCart(sim: Sim, open: boolean, dt: number): void {
  if (open && sim.noodleAt > 0 && sim.hour >= sim.noodleAt && !sim.noodle && !sim.angelLive()) {
    // A plan whose hour has slipped past the latest one is dropped, not started late in the evening.
    if (sim.hour > Sim.NOODLE_LATEST || sim.startNoodle()) sim.noodleAt = -1;
    else sim.noodleAt += NOODLE_RETRY;
  }
  if (sim.noodle) sim.updateNoodle(dt);
  if (sim.check) sim.updateCheck(dt);
}

simMethods({
  updateCityLife(dt: number): void {
    const open = this.phase === 'open';
    if (open) {
      stepBusLine(this, dt);
      if (this.rand() < dt / 9) sendAtmUser(this);
    }
    powerCut(this, open, dt);
    if (open) {
      shelter(this, dt);
      splash(this, dt);
      gust(this, dt);
    }
    noodleCart(this, open, dt);
    this.updateEvents(dt);
    this.updatePayouts(dt);
    this.updateWorkZones(dt);
    if (open) this.updateCrowds(dt);
    // The secrets and the achievements are stepped by the update step itself, beside the circles.
  },
});

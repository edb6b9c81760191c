// Residents at their doors: coming out (and sitting outside a while or
// walking on), going in, and rats coming up from a drain and back down.

import type { Sim } from '../Sim';
import type { Person } from '../records';
import { registerStates } from './personStates';
import { moverLabels as L } from './streetTexts';

const FADE_IN = 2.5;
const FADE_OUT = 2.5;
const RAT_FADE_IN = 3;
const RAT_SPEED = 260;
const SIT_SHARE = 0.35;
const SIT_DX = 170;
const DOOR_STEP = 6;
const INSIDE = 70;

function ratOut(sim: Sim, p: Person, dt: number): void {
  if (p.fade < 1) {
    p.fade = Math.min(1, p.fade + RAT_FADE_IN * dt);
    return;
  }
  if (p.wait > 0) {
    p.wait -= dt;
    return;
  }
  const goal = p.goal ?? p.x;
  const step = RAT_SPEED * dt;
  p.dir = goal >= p.x ? 1 : -1;
  if (Math.abs(goal - p.x) <= step) {
    p.x = goal;
    p.state = 'entering';
    p.wait = 0.2;
    return;
  }
  p.x += p.dir * step;
  sim.moved(p, L.ratOut);
  if (sim.rand() < 0.8 * dt) p.wait = 0.4 + sim.rand() * 0.6;
}

function residentOut(sim: Sim, p: Person, dt: number): void {
  const cfg = sim.config;
  if (p.wait > 0) {
    p.wait -= dt;
    return;
  }
  const door = p.doorX ?? p.x;
  if (p.y < cfg.facadeY || p.fade < 1) {
    p.fade = Math.min(1, p.fade + FADE_IN * dt);
    if (p.y < cfg.facadeY + DOOR_STEP) sim.walkTo(p, door, cfg.facadeY + DOOR_STEP, dt);
    return;
  }
  if (p.body !== 'kid' && sim.rand() < SIT_SHARE) {
    p.state = 'sitting';
    p.stopX = door + SIT_DX;
    p.seated = false;
    p.wait = 12 + sim.rand() * 14;
    return;
  }
  // Walking on: the leaving step takes it down to the walking line first, toward its exit.
  sim.leaveStreet(p, p.dir);
}

registerStates({
  exiting(sim, p, dt) {
    if (p.species === 'rat') ratOut(sim, p, dt);
    else residentOut(sim, p, dt);
  },

  sitting(sim, p, dt) {
    const cfg = sim.config;
    if (!p.seated) {
      if (!sim.walkTo(p, p.stopX, cfg.facadeY + 60, dt)) return;
      p.seated = true;
      p.dir = -1;
    }
    if (!p.say && sim.rand() < 0.12 * dt) sim.talk(p, 'resident.chat', 1, 2.6);
    p.wait -= dt;
    if (p.wait > 0) return;
    p.seated = false;
    p.kind = 'resident';
    p.state = 'walking';
    p.stopX = p.doorX ?? p.x;
    p.approach = false;
  },

  entering(sim, p, dt) {
    if (p.wait > 0) {
      p.wait -= dt;
      return;
    }
    const inside = sim.config.facadeY - INSIDE;
    if (p.kind !== 'animal' && p.y > inside + 1) {
      sim.walkTo(p, p.x, inside, dt);
      return;
    }
    p.fade -= FADE_OUT * dt;
    if (p.fade <= 0) p.state = 'gone';
  },
});

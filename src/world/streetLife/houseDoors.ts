// Residents at their doors: coming out (and sitting outside a while or
// walking on) and going in; rats come up from a drain and go back down the
// same way.

import type { Sim } from '../Sim';
import type { Person } from '../records';
import { ratOut } from '../animals/animals';
import { registerStates } from './personStates';
import { moverLabels as L } from './streetTexts';

declare module '../records' {
  interface PersonStates {
    exiting: true;
    sitting: true;
    entering: true;
  }
}

const FADE_IN = 2.5;
const FADE_OUT = 2.5;
const SIT_SHARE = 0.35;
const SIT_DX = 170;
const DOOR_STEP = 6;
const INSIDE = 70;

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

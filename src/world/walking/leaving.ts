// Leaving the street: back onto the walking line, then straight for the
// exit; a neighbour shopkeeper out to buy walks home instead.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { registerStates } from '../streetLife/personStates';
import { moverLabels as L } from '../streetLife/streetTexts';

declare module '../records' {
  interface PersonStates {
    leaving: true;
  }
}

declare module '../Sim' {
  interface Sim {
    /** Sends the person off the street on the side `dir`. */
    leaveStreet(person: Person, dir: -1 | 1): void;
  }
}

const OFF_LINE = 4;
const TOWARD_EXIT = 60;
const TURN_NEAR = 40;
const FAR_AWAY = 100000;

/**
 * Sends a person on its way. Waiting at a counter, a door or a stop is standing
 * still too, and must not count against it as being stuck once it walks off.
 */
export function setOff(p: Person, state: 'leaving' | 'back'): void {
  p.state = state;
  p.idleT = 0;
}

/** Pace of a walker on its own: joggers run, the elderly take their time. */
export function gaitPace(p: Person): number {
  if (p.gait === 'jog') return 2.1;
  return p.body === 'elder' ? 0.75 : 1;
}

function walkHome(sim: Sim, p: Person, door: number, dt: number): void {
  if (!sim.walkTo(p, door, sim.config.facadeY + 6, dt)) return;
  p.state = 'entering';
  p.wait = 0;
}

registerStates({
  leaving(sim, p, dt) {
    if (p.mounted) return;
    const cfg = sim.config;
    if (p.neighborKey && p.doorX !== null) {
      walkHome(sim, p, p.doorX, dt);
      return;
    }
    const toward = p.exitX >= p.x ? 1 : -1;
    if (Math.abs(p.y - cfg.walkY) > OFF_LINE) {
      sim.walkTo(p, p.x + TOWARD_EXIT * toward, cfg.walkY, dt);
      return;
    }
    p.route = null;
    if (Math.abs(p.exitX - p.x) > TURN_NEAR) p.dir = toward;
    else p.exitX = p.x + p.dir * FAR_AWAY;
    p.x += p.dir * cfg.walkSpeed * dt * gaitPace(p);
    sim.moved(p, L.leaving);
    if (sim.offscreen(p.x, p.dir)) p.state = 'gone';
  },
});

simMethods({
  leaveStreet(p: Person, dir: -1 | 1): void {
    setOff(p, 'leaving');
    p.dir = dir;
    p.exitX = this.offscreenX(dir, p.x);
  },
});

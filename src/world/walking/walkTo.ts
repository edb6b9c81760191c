// One step of a walker toward a point: out of a doorway first, along an A*
// route on the sidewalk, around the counter fronts elsewhere, or straight
// for animals.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, WalkPoint } from '../records';
import { moverLabels as L } from '../streetLife/streetTexts';
import { within } from './within';
import { hypot } from '../../shared';

declare module '../Sim' {
  interface Sim {
    /** Steps the person toward (x, y); true when it stands on the target (or its route's alternative) afterwards. */
    walkTo(person: Person, x: number, y: number, dt: number, speedFactor?: number): boolean;
  }
}

const DOORWAY_OUT = 30;
const TURN_DX = 2;
const LABEL_NEAR = 3;

/** The sidewalk band where walkers follow grid routes. */
export function inBand(sim: Sim, y: number): boolean {
  return y >= sim.config.facadeY - 2 && y <= sim.config.curbY + 90;
}

function near(a: WalkPoint, x: number, y: number, d: number): boolean {
  return within(a.x - x, a.y - y, d);
}

simMethods({
  walkTo(p: Person, x: number, y: number, dt: number, speedFactor = 1): boolean {
    const cfg = this.config;
    // The point stepped toward: the goal itself unless the doorway, a route or the counters say otherwise.
    let nx = x;
    let ny = y;
    let label: string;
    if (p.kind !== 'animal' && p.y < cfg.facadeY - 4 && y >= cfg.facadeY && Math.abs(x - p.x) > DOORWAY_OUT) {
      nx = p.x;
      ny = cfg.facadeY + 8;
      label = L.doorway;
    } else if (inBand(this, p.y) && inBand(this, y)) {
      const next = this.routeStep(p, x, y);
      nx = next.x;
      ny = next.y;
      label = L.route;
    } else if (p.kind === 'animal') {
      label = L.animal;
    } else {
      const next = this.waypoint(p.x, p.y, x, y, p.kind === 'stall');
      nx = next.x;
      ny = next.y;
      label = L.counters;
    }
    const alt = p.route?.alt ?? null;
    if (!near(p, x, y, LABEL_NEAR) && !(alt && near(p, alt.x, alt.y, LABEL_NEAR))) this.moved(p, label);
    const arrives = (nx === x && ny === y) || (alt !== null && nx === alt.x && ny === alt.y);

    const step = cfg.walkSpeed * dt * speedFactor;
    const dx = nx - p.x;
    const dy = ny - p.y;
    if (Math.abs(dx) > TURN_DX) p.dir = dx > 0 ? 1 : -1;
    const d = hypot(dx, dy);
    if (d <= step) {
      p.x = nx;
      p.y = ny;
      return arrives;
    }
    p.x += (dx / d) * step;
    p.y += (dy / d) * step;
    return false;
  },
});

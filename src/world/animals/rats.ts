// A rat come up from a drain: fading in, scurrying to its goal in short dashes,
// then back down.

import type { Sim } from '../Sim';
import type { Person } from '../records';
import { moverLabels as L } from '../streetLife/streetTexts';

const RAT_FADE_IN = 3;
const RAT_SPEED = 260;

export function ratOut(sim: Sim, p: Person, dt: number): void {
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

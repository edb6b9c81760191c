// Following a leader: companions beside the leader, children and dogs just
// behind, keeping clear of obstacles and walking round them when needed; a
// companion joins its friend's order at a lot.

import { hypot, segmentHitsBox } from '../../shared';
import { joinFriend } from '../population/customerStates';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { registerStates } from '../streetLife/personStates';
import { moverLabels as L } from '../streetLife/streetTexts';
import type { WalkBox } from './obstacles';

declare module '../records' {
  interface PersonStates {
    following: true;
  }
}

const CLOSE = 3;
const CATCH_UP = 40;
const RAIN = 0.3;

function inBox(boxes: readonly WalkBox[], x: number, y: number): WalkBox | undefined {
  for (let i = 0; i < boxes.length; i++) {
    const b = boxes[i];
    if (x >= b.x0 - 12 && x <= b.x1 + 12 && y >= b.y0 - 10 && y <= b.y1 + 10) return b;
  }
  return undefined;
}

/** Some box stands across the straight line from the person to (x, y). */
function blockedOnTheWay(boxes: readonly WalkBox[], p: Person, x: number, y: number): boolean {
  const lo = Math.min(p.x, x);
  const hi = Math.max(p.x, x);
  for (let i = 0; i < boxes.length; i++) {
    const b = boxes[i];
    if (b.x1 > lo && b.x0 < hi && segmentHitsBox(p.x, p.y, x, y, b)) return true;
  }
  return false;
}

function rainy(sim: Sim): boolean {
  return sim.weather.rain > RAIN;
}

/** The x the follower wants to walk to: behind the leader, its own distance back. */
function followX(sim: Sim, p: Person, leader: Person): number {
  const stretch = rainy(sim) && p.kind !== 'animal' && p.body !== 'kid' ? 1.6 : 1;
  return leader.x - leader.dir * p.stopX * stretch;
}

/** The y it wants to walk to at that x: beside the leader or just behind, and off any box there. */
function followY(sim: Sim, p: Person, leader: Person, x: number, boxes: readonly WalkBox[]): number {
  const cfg = sim.config;
  let y: number;
  if (p.pal !== undefined) y = leader.y + (leader.y <= cfg.walkY ? 30 : -30);
  else if (p.kind === 'animal') y = leader.y + 12;
  else y = leader.y + (rainy(sim) ? 22 : 6);
  const box = inBox(boxes, x, y);
  if (box) {
    const above = box.y0 - 22;
    y = Math.abs(above - y) <= Math.abs(box.y1 + 22 - y) && above > cfg.facadeY + 6 ? above : Math.min(cfg.curbY + 40, box.y1 + 22);
  }
  return y;
}

registerStates({
  following(sim, p, dt) {
    const leader = sim.personLive(p.followId);
    if (!leader || leader.mounted) {
      p.followId = null;
      sim.leaveStreet(p, p.dir);
      return;
    }
    if (joinFriend(sim, p, leader)) return;
    // One list for the spot and the way to it: the step's boxes do not change in between.
    const boxes = sim.hardBoxes(p.kind === 'animal');
    const x = followX(sim, p, leader);
    const y = followY(sim, p, leader, x, boxes);
    const d = hypot(x - p.x, y - p.y);
    if (d > CLOSE) {
      const pace = (d > CATCH_UP ? 1.35 : 1) * (leader.gait === 'jog' ? 2 : 1);
      if (blockedOnTheWay(boxes, p, x, y)) {
        sim.walkTo(p, x, y, dt, pace);
      } else {
        const step = Math.min(d, sim.config.walkSpeed * dt * pace);
        p.x += ((x - p.x) / d) * step;
        p.y += ((y - p.y) / d) * step;
        if (Math.abs(x - p.x) > 2) p.dir = x > p.x ? 1 : -1;
        sim.moved(p, L.follow);
      }
    } else {
      p.dir = leader.dir;
    }
    if (leader.state === 'leaving' && sim.offscreen(p.x, p.dir)) p.state = 'gone';
  },
});

// Following a leader: companions beside the leader, children and dogs just
// behind, keeping clear of obstacles and walking round them when needed; a
// companion joins its friend's order at a lot.

import { segmentHitsBox } from '../../shared';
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
  for (const b of boxes) if (x >= b.x0 - 12 && x <= b.x1 + 12 && y >= b.y0 - 10 && y <= b.y1 + 10) return b;
  return undefined;
}

/** Some box stands across the straight line from the person to the spot. */
function blockedOnTheWay(boxes: readonly WalkBox[], p: Person, spot: { x: number; y: number }): boolean {
  const lo = Math.min(p.x, spot.x);
  const hi = Math.max(p.x, spot.x);
  for (const b of boxes) if (b.x1 > lo && b.x0 < hi && segmentHitsBox(p.x, p.y, spot.x, spot.y, b)) return true;
  return false;
}

/** Where the follower wants to walk: behind the leader, its own distance back. */
function followSpot(sim: Sim, p: Person, leader: Person, boxes: readonly WalkBox[]): { x: number; y: number } {
  const cfg = sim.config;
  const animal = p.kind === 'animal';
  const rain = sim.weather.rain > RAIN;
  const stretch = rain && !animal && p.body !== 'kid' ? 1.6 : 1;
  const x = leader.x - leader.dir * p.stopX * stretch;
  let y: number;
  if (p.pal !== undefined) y = leader.y + (leader.y <= cfg.walkY ? 30 : -30);
  else if (animal) y = leader.y + 12;
  else y = leader.y + (rain ? 22 : 6);
  const box = inBox(boxes, x, y);
  if (box) {
    const above = box.y0 - 22;
    y = Math.abs(above - y) <= Math.abs(box.y1 + 22 - y) && above > cfg.facadeY + 6 ? above : Math.min(cfg.curbY + 40, box.y1 + 22);
  }
  return { x, y };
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
    const spot = followSpot(sim, p, leader, boxes);
    const d = Math.hypot(spot.x - p.x, spot.y - p.y);
    if (d > CLOSE) {
      const pace = (d > CATCH_UP ? 1.35 : 1) * (leader.gait === 'jog' ? 2 : 1);
      if (blockedOnTheWay(boxes, p, spot)) {
        sim.walkTo(p, spot.x, spot.y, dt, pace);
      } else {
        const step = Math.min(d, sim.config.walkSpeed * dt * pace);
        p.x += ((spot.x - p.x) / d) * step;
        p.y += ((spot.y - p.y) / d) * step;
        if (Math.abs(spot.x - p.x) > 2) p.dir = spot.x > p.x ? 1 : -1;
        sim.moved(p, L.follow);
      }
    } else {
      p.dir = leader.dir;
    }
    if (leader.state === 'leaving' && sim.offscreen(p.x, p.dir)) p.state = 'gone';
  },
});

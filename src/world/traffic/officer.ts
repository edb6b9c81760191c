// The traffic officer on duty: a round of posts along the street, facing
// the traffic, holding it at the zebra, and going off duty at the shift's end.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { registerStates } from '../streetLife/personStates';
import { zebraCentre } from './pedestrians';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** Seconds at its post. */
    postT?: number;
  }
  interface PersonStates {
    directing: true;
  }
}

laterPersonFields('postT');

declare module '../Sim' {
  interface Sim {
    /** The x of every post an officer may stand at. */
    csgtPosts(): number[];
  }
}

const FIRST_POST = 360;
const MAX_POSTS = 6;
const POST_SPEED = 0.9;
const FACE_REACH = 600;

function faceTraffic(sim: Sim, p: Person): void {
  let best: number | null = null;
  for (const v of sim.vehicles) {
    if (v.state !== 'moving' || Math.abs(v.x - p.x) > FACE_REACH) continue;
    if (best === null || Math.abs(v.x - p.x) < Math.abs(best - p.x)) best = v.x;
  }
  if (best !== null && best !== p.x) p.dir = best > p.x ? 1 : -1;
}

registerStates({
  directing(sim, p, dt) {
    p.wait -= dt;
    if (p.wait <= 0) {
      sim.talk(p, 'csgt.offduty', 0.8);
      p.state = 'back';
      return;
    }
    const posts = sim.csgtPosts();
    const post = p.qty % posts.length;
    if (!sim.walkTo(p, posts[post], sim.config.curbY + 40, dt, POST_SPEED)) return;
    p.postT = (p.postT ?? 0) + dt;
    faceTraffic(sim, p);
    sim.csgtZebra(p, dt);
    const holding = sim.zebraHold > 0;
    if (!holding) sim.maybeTrafficCheck(p, dt);
    if (!holding && !p.say && sim.rand() < 0.35 * dt) sim.talk(p, sim.rand() < 0.5 ? 'police' : 'csgt.walk');
    if (p.postT > (0.33 + (p.id % 5) * 0.05) * sim.secondsPerHour) {
      let next = Math.floor(sim.rand() * posts.length);
      if (next === post) next = (post + 1) % posts.length;
      p.qty = next;
      p.postT = 0;
    }
  },
});

simMethods({
  csgtPosts(): number[] {
    const cfg = this.config;
    const posts = [FIRST_POST, zebraCentre(cfg), cfg.stopLineLeft + 420];
    for (const slot of this.ownedSlots) posts.push(this.counterX(slot) + 160);
    return posts.slice(0, MAX_POSTS);
  },
});

// The lion dance: a lion with two drummers hops to an open shop, dances
// before its door under falling confetti, and hops on.

import type { Sim } from '../../Sim';
import type { Look } from '../../records';
import type { StreetEvent } from '../streetEvents';
import { viewCentre } from '../../core/view';
import { every } from '../react/cues';
import { beyondView, inBand, livePeople } from '../sceneKit';
import { addTemp } from './eventKit';
import { nextPhase } from '../../core/nextPhase';

const DANCER_SHIRTS = [0xf2c43d, 0xc8272d];
const DANCER: Omit<Look, 'shirt'> = { pants: 0xc8272d, head: 'hair', accent: 0xf2c43d, top: 'tee' };
const BEHIND = [120, 180];
const LION_BELOW_FACADE = 70;
const COME_SPEED = 140;
const HOP = 10;
const DANCE = { sway: 90, rear: 60, jump: 26, leap: 40, round: 6, shoutEvery: 5, shout: 0.8, confetti: [1, 3] as const, for: 18 };
const LEAVE = { speed: 150, limit: 12, beyond: 300 };

export function startLion(sim: Sim): boolean {
  const mid = viewCentre(sim);
  const shops = sim.houses().filter((h) => h.use !== 'home' && inBand(sim, h.door) && sim.shopServing(h));
  if (shops.length === 0) return false;
  const shop = shops.reduce((a, b) => (Math.abs(b.door - mid) < Math.abs(a.door - mid) ? b : a));
  const side = sim.rand() < 0.5 ? -1 : 1;
  const y = sim.config.facadeY + LION_BELOW_FACADE;
  const dir: -1 | 1 = side < 0 ? 1 : -1;
  const x = beyondView(sim, side);
  const ev: StreetEvent = { type: 'lion', phase: 'come', t: 0, x: shop.door, cast: [], helpers: [], lion: { x, y, dir, jump: 0 }, confetti: 0 };
  DANCER_SHIRTS.forEach((shirt, k) => {
    const p = sim.scenePerson(null, { ...DANCER, shirt }, x - dir * BEHIND[k], y + 20, dir);
    p.state = 'scene';
    addTemp(ev, p);
  });
  ev.actor = ev.cast[0];
  sim.ev = ev;
  sim.talk(sim.personLive(ev.actor)!, 'lion.come', 1, 2.2);
  return true;
}

function follow(sim: Sim, ev: StreetEvent, drum: boolean, dt: number): void {
  const lion = ev.lion!;
  livePeople(sim, ev.cast).forEach((p, k) => {
    const tx = drum ? ev.x + (k === 0 ? -1 : 1) * (DANCE.sway + 60) : lion.x - lion.dir * BEHIND[k];
    sim.walkTo(p, tx, lion.y + 20, dt, 1.3);
    p.scene = { pose: drum ? 'drum' : 'walk', mood: 'happy' };
  });
}

export function updateLion(sim: Sim, ev: StreetEvent, dt: number): void {
  const lion = ev.lion;
  const first = sim.personLive(ev.actor);
  if (!lion || !first) {
    sim.endEvent();
    return;
  }
  if (ev.phase === 'come') {
    const gap = ev.x - lion.x;
    lion.dir = gap >= 0 ? 1 : -1;
    lion.x += Math.sign(gap) * Math.min(Math.abs(gap), COME_SPEED * dt);
    lion.jump = HOP * Math.abs(Math.sin(8 * ev.t));
    follow(sim, ev, false, dt);
    if (Math.abs(gap) < 1) nextPhase(ev, 'dance');
  } else if (ev.phase === 'dance') {
    lion.x = ev.x + DANCE.sway * Math.sin(0.9 * ev.t);
    const inRound = ev.t % DANCE.round;
    // Rears up now and then, hops all the time, and leaps in the last second of every round.
    const rear = DANCE.rear * Math.max(0, Math.sin(1.3 * ev.t));
    lion.jump = Math.max(rear, DANCE.jump * Math.abs(Math.sin(3 * ev.t))) + (inRound >= DANCE.round - 1 ? DANCE.leap : 0);
    ev.confetti = ev.t >= DANCE.confetti[0] && ev.t < DANCE.confetti[1] ? 1 : 0;
    follow(sim, ev, true, dt);
    if (every(ev.t, dt, DANCE.shoutEvery, DANCE.shoutEvery)) sim.talk(first, 'lion.shout', DANCE.shout, 2.2);
    if (ev.t >= DANCE.for) {
      sim.emit('game', 'lionDone', 0, { x: ev.x });
      nextPhase(ev, 'leave');
    }
  } else {
    lion.x += lion.dir * LEAVE.speed * dt;
    lion.jump = HOP * Math.abs(Math.sin(8 * ev.t));
    follow(sim, ev, false, dt);
    if (ev.t >= LEAVE.limit || !inBand(sim, lion.x, LEAVE.beyond)) sim.endEvent();
  }
}

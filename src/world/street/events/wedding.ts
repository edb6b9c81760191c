// A wedding procession: six guests in red and white carry trays to a house,
// line up facing its door, are greeted and go in.

import type { Sim } from '../../Sim';
import type { Look } from '../../records';
import type { StreetEvent } from '../streetEvents';
import { pick } from '../../core/pick';
import { cueAt } from '../react/cues';
import { beyondView, BAND_MARGIN, inBand, livePeople } from '../sceneKit';
import { addTemp } from './eventKit';
import { nextPhase } from '../../core/nextPhase';

const GUESTS = 6;
const GAP = 60;
const WIDER = 300;
const WOMAN: Omit<Look, 'head'> = { shirt: 0xc8272d, pants: 0xc8272d, accent: 0xf2c43d, top: 'dress' };
const WOMAN_HEADS = ['bun', 'hairLong'];
const MAN: Look = { shirt: 0xfffdf6, pants: 0x2e2a28, head: 'hairNeat', accent: 0xc8272d, top: 'vest' };
const LINE = { dx: 70, below: 40, row: 36, speed: 0.7, limit: 40 };
const DOOR_OPEN = 12;
const WAIT_FOR = 8;
const ENTER = { each: 0.6, fade: 2, limit: 15 };

export function startWedding(sim: Sim): boolean {
  const house = sim.houses().find((h) => h.homeDoor !== null && !sim.houseRented(h) && inBand(sim, h.homeDoor, BAND_MARGIN - WIDER));
  if (!house || house.homeDoor === null) return false;
  const side = sim.rand() < 0.5 ? -1 : 1;
  const dir: -1 | 1 = side < 0 ? 1 : -1;
  const ev: StreetEvent = { type: 'wedding', phase: 'come', t: 0, x: house.homeDoor, cast: [], helpers: [] };
  for (let k = 0; k < GUESTS; k++) {
    const look = k % 2 === 0 ? { ...WOMAN, head: pick(sim, WOMAN_HEADS) } : { ...MAN };
    const p = sim.scenePerson(null, look, beyondView(sim, side, k * GAP), sim.config.walkY, dir);
    p.state = 'scene';
    p.holding = 'tray';
    p.female = k % 2 === 0;
    addTemp(ev, p);
  }
  ev.actor = ev.cast[0];
  sim.ev = ev;
  return true;
}

export function updateWedding(sim: Sim, ev: StreetEvent, dt: number): void {
  const guests = livePeople(sim, ev.cast);
  if (guests.length === 0) {
    sim.endEvent();
    return;
  }
  const at = cueAt(ev.t, dt);
  const facade = sim.config.facadeY;
  if (ev.phase === 'come') {
    let all = true;
    ev.cast.forEach((id, k) => {
      const p = sim.personLive(id);
      if (!p) return;
      const x = ev.x + LINE.dx * (Math.floor(k / 2) - 1);
      const there = sim.noodleWalk(p, x, facade + LINE.below + LINE.row * (k % 2), dt, LINE.speed);
      if (there) p.scene = { pose: 'stand', mood: 'happy', hold: 'tray' };
      else all = false;
    });
    if (!all && ev.t < LINE.limit) return;
    const second = sim.personLive(ev.cast[1]);
    if (second) sim.talk(second, 'wedding.arrive', 1, 2.2);
    sim.doors.set(ev.x, DOOR_OPEN);
    nextPhase(ev, 'wait');
  } else if (ev.phase === 'wait') {
    if (at(3)) sim.talk(guests[0], 'wedding.greet', 1, 2.2);
    if (ev.t >= WAIT_FOR) nextPhase(ev, 'enter');
  } else {
    ev.cast.forEach((id, k) => {
      const p = sim.personLive(id);
      if (!p || ev.t < ENTER.each * k) return;
      if (sim.noodleWalk(p, ev.x, facade - 10, dt, LINE.speed) || p.y < facade) p.fade = Math.max(0, p.fade - ENTER.fade * dt);
      if (p.fade <= 0) p.state = 'gone';
    });
    if (guests.every((p) => p.fade <= 0) || ev.t >= ENTER.limit) sim.endEvent();
  }
}

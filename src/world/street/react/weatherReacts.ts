// Rain on the street: people sheltering under an awning until it stops, and
// a gust that takes an umbrella, throws its owner down and leaves him to
// fetch it, cursing.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Reaction } from '../crowds';
import { cueAt, every, pointOrTalk, posed, speaking } from './cues';
import { registerReactions } from './reactStep';
import { silent } from '../../talk/speak';
import { hypot } from '../../../shared';

const SHELTER_RUN = 1.8;
const RAIN_STOPPED = 0.22;
const SHELTER_LEAVE = { base: 0.8, spread: 2 };
const CHAT_EVERY = 6;
const CHAT_NEAR = 130;
const LOOK_AHEAD = 60;
const LOOK_UP = 320;
const SHELTER_NEAR = 4;

const GUST_BLOWN = 110;
const GUST_WALK = 120;
const HAT_REACH = { ahead: 30, up: 170 };
const AT_HAT = 30;
const FALLS = ['groundSit', 'lie', 'kneel'] as const;
const LAUGH_NEAR = { x: 300, y: 150 };
const LOOK_BACK = { x: 200, y: 260 };

function settledShelterer(o: Person, p: Person): boolean {
  return o !== p && o.react?.kind === 'shelter' && o.react.stay === true && Math.abs(o.x - p.x) <= CHAT_NEAR;
}

function shelter(sim: Sim, p: Person, r: Reaction, e: number, dt: number): void {
  if (sim.weather.rain < RAIN_STOPPED && !r.fled) {
    r.fled = true;
    r.t = Math.min(r.t, SHELTER_LEAVE.base + SHELTER_LEAVE.spread * sim.rand());
    sim.talk(p, 'rain.stop', 0.6, 1.8);
  }
  if (!r.stay) {
    const ax = r.ax ?? p.x;
    const ay = r.ay ?? p.y;
    if (sim.walkTo(p, ax, ay, dt, SHELTER_RUN) || hypot(ax - p.x, ay - p.y) < SHELTER_NEAR) {
      r.stay = true;
      r.ang = e;
      sim.talk(p, 'rain.shelter', 0.8, 2.2);
    } else {
      posed(p, 'jog', 'surprised');
      return;
    }
  }
  p.dir = p.id % 2 === 1 ? 1 : -1;
  if (silent(p) && every(e, dt, r.ang ?? 0, CHAT_EVERY)) {
    const other = sim.people.find((o) => settledShelterer(o, p) && silent(o));
    if (other) sim.converse(p, other, p.x);
  }
  if (speaking(p)) posed(p, 'talk', 'calm');
  else posed(p, 'stand', 'calm', { look: { x: p.x + p.dir * LOOK_AHEAD, y: p.y - LOOK_UP } });
}

/** A silent bystander near the fallen one laughs or offers a hand. */
function onlookerRemark(sim: Sim, p: Person): void {
  const near = (o: Person) =>
    o !== p && Math.abs(o.x - p.x) <= LAUGH_NEAR.x && Math.abs(o.y - p.y) <= LAUGH_NEAR.y && silent(o) && sim.bystander(o);
  const other = sim.people.find(near);
  if (other) sim.talk(other, sim.rand() < 0.5 ? 'rain.laugh' : 'rain.help');
}

function gust(sim: Sim, p: Person, r: Reaction, e: number, dt: number): void {
  const at = cueAt(e, dt);
  const s = r.n === 1 ? 1 : -1;
  p.dir = s === 1 ? -1 : 1;
  if (e < 0.8) {
    if (at(0.05)) sim.talk(p, 'rain.gust', 1, 1.4);
    p.x += GUST_BLOWN * s * dt;
    posed(p, 'walk', 'surprised', { reach: { x: p.x + s * HAT_REACH.ahead, y: p.y - HAT_REACH.up } });
  } else if (e < 2.6) {
    if (at(1.1)) sim.talk(p, 'rain.fall', 1, 1.8);
    if (at(1.6)) onlookerRemark(sim, p);
    posed(p, FALLS[p.id % FALLS.length], 'sad');
  } else if (e < 3.1) {
    posed(p, 'stand', 'angry');
  } else if (e < 4.4) {
    const hat = r.x ?? p.x;
    if (Math.abs(hat - p.x) > AT_HAT) {
      const toward = hat > p.x ? 1 : -1;
      p.dir = toward;
      p.x += toward * GUST_WALK * dt;
      posed(p, 'walk', 'angry');
    } else {
      posed(p, 'stand', 'angry', { reach: { x: hat, y: p.y } });
    }
  } else {
    if (at(4.5)) sim.talk(p, 'rain.curse', 1, 2.4);
    const look = { x: p.x - s * LOOK_BACK.x, y: p.y - LOOK_BACK.y };
    posed(p, speaking(p) ? pointOrTalk(e, 4) : 'stand', 'angry', { look });
  }
}

registerReactions({ shelter, gust });

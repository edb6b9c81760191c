// A stalled motorbike: its rider pulls over, kicks the starter in vain, and a
// passer-by helps him push it until the engine catches.

import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import type { StreetEvent } from '../streetEvents';
import { isTwoWheeler } from '../../traffic';
import { cueAt, face } from '../react/cues';
import { bystandersNear, claimFor } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

const RIDERS: ReadonlySet<string> = new Set(['passer', 'resident', 'visitor']);
const FROM_VIEW = [-100, 900] as const;
const PARK_PAST_HERO = 200;
const PARK_AHEAD = 700;
const RASTER = 40;
const PULL_LIMIT = 15;
const KICK = { cycle: 1.6, for: 5 };
const HELP_REACH = 450;
const PUSH = { behind: 1.5, until: 5.5, speed: 90, back: 110 };
const FLASH_FOR = 18;

export function startEngineStall(sim: Sim): boolean {
  const v = sim.vehicles.find((o) => {
    if (o.state !== 'moving' || o.dir !== -1 || o.targetX !== null || o.siren || o.scripted || !isTwoWheeler(o)) return false;
    if (o.x < sim.viewRight + FROM_VIEW[0] || o.x > sim.viewRight + FROM_VIEW[1]) return false;
    const rider = sim.personLive(o.riderId);
    return Boolean(rider && rider.mounted && !rider.cast && RIDERS.has(rider.kind));
  });
  if (!v) return false;
  const rider = sim.personLive(v.riderId) as Person;
  v.targetX = sim.parkSpot(sim.hero.x + PARK_PAST_HERO, v.length, v.x) ?? Math.ceil((v.x - PARK_AHEAD) / RASTER) * RASTER;
  rider.cast = 'event';
  rider.patience = 999;
  sim.ev = { type: 'stall', phase: 'pull', t: 0, x: v.targetX, cast: [rider.id], helpers: [], actor: rider.id, veh: v.id };
  return true;
}

function pull(sim: Sim, ev: StreetEvent, rider: Person, v: Vehicle): void {
  if (v.state !== 'parked') {
    if (ev.t > PULL_LIMIT) sim.endEvent();
    return;
  }
  claimFor(rider);
  rider.mounted = false;
  const spot = sim.mountSpot(v);
  rider.x = spot.x;
  rider.y = spot.y;
  sim.talk(rider, 'stall.dead', 1, 2.2);
  sim.flash(v.x, v.y, 'odd', 'stall', 0.35, FLASH_FOR);
  ev.x = v.x;
  nextPhase(ev, 'kick');
}

function kick(sim: Sim, ev: StreetEvent, rider: Person, v: Vehicle, dt: number): void {
  const at = cueAt(ev.t, dt);
  const c = ev.t % KICK.cycle;
  face(rider, v.x);
  rider.scene = { pose: c < 0.5 ? 'kick' : c < 1.1 ? 'stand' : 'talk', mood: 'sad' };
  if (at(2.4)) sim.talk(rider, 'stall.kick', 1, 2.2);
  if (ev.t < KICK.for) return;
  const [helper] = bystandersNear(sim, v.x, sim.config.walkY, HELP_REACH, Infinity, (p) => p.followId === null);
  if (helper) {
    claimFor(helper);
    ev.helpers.push(helper.id);
    ev.cast.push(helper.id);
    sim.talk(helper, 'stall.help', 1, 2.2);
  }
  nextPhase(ev, 'push');
}

function push(sim: Sim, ev: StreetEvent, rider: Person, v: Vehicle, dt: number): void {
  const at = cueAt(ev.t, dt);
  const pusher = sim.personLive(ev.helpers[0]);
  const rear = v.x - v.dir * PUSH.back;
  if (pusher && ev.t < PUSH.behind) sim.walkTo(pusher, rear, v.y, dt, 1.2);
  else if (ev.t < PUSH.until) {
    v.x += v.dir * PUSH.speed * dt;
    const spot = sim.mountSpot(v);
    rider.x = spot.x + v.dir * 30;
    rider.y = spot.y;
    rider.dir = v.dir;
    rider.scene = { pose: 'push', mood: 'calm', reach: { x: v.x, y: v.y - 60 } };
    if (pusher) {
      pusher.x = rear;
      pusher.y = v.y;
      pusher.dir = v.dir;
      pusher.scene = { pose: 'push', mood: 'calm', reach: { x: v.x, y: v.y - 60 } };
    }
  }
  if (at(3)) sim.talk(pusher ?? rider, 'stall.push', 1, 2.2);
  if (ev.t < PUSH.until) return;
  sim.talk(rider, 'stall.thanks', 1, 2.2);
  if (pusher) {
    sim.talk(pusher, 'stall.bye', 0.8, 2.2);
    sim.addBond(rider, pusher);
  }
  sim.endEvent();
}

export function updateEngineStall(sim: Sim, ev: StreetEvent, dt: number): void {
  const rider = sim.personLive(ev.actor);
  const v = sim.vehicleById(ev.veh);
  if (!rider || !v || v.state === 'gone') {
    sim.endEvent();
    return;
  }
  if (ev.phase === 'pull') pull(sim, ev, rider, v);
  else if (ev.phase === 'kick') kick(sim, ev, rider, v, dt);
  else push(sim, ev, rider, v, dt);
}

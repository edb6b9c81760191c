// A motorbike (now and then a bicycle or a cargo tricycle) losing control in
// front of one of the player's stalls: the start, the approach in one of
// five styles, and the impact that knocks customers down and scatters the
// street.

import { vehicleKinds } from '../../../content';
import { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import type { Crash, CrashStyle } from '../scenes';
import { pick } from '../../core/pick';
import { fleeFrom, panicStaff } from '../scare';
import { SCENE_PATIENCE } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';
import { hypot } from '../../../shared';

const STYLES: readonly CrashStyle[] = ['brake', 'throttle', 'spin', 'wheelie', 'slide'];
const MODELS: Readonly<Record<CrashStyle, readonly string[]>> = {
  brake: ['wave', 'dream', 'cub'],
  throttle: ['vision', 'sh'],
  spin: ['exciter', 'do', 'wave'],
  wheelie: ['exciter', 'do'],
  slide: ['sh', 'vision', 'wave', 'exciter'],
};
const BICYCLE = 0.25;
const CARGO = 0.4;
const FALLBACK_COLOUR = 0xd9544d;
const VIEW_LEFT_MARGIN = 380;
const VIEW_RIGHT_MARGIN = 200;
const IMPACT_DX = 20;
const IMPACT_SPREAD = 70;
const IMPACT_BELOW_STAND = 46;
const ENTRY_BEFORE = 900;
const ENTRY_BEYOND_VIEW = 200;
const ENTRY_SPEED = 320;
const PILLION_CHANCE = 0.35;
const DAMAGE = { base: 90, perTier: 70, spread: 60 };
const MEDICAL_EACH = 60;
const APPROACH_LIMIT = 30;
const TWO_WHEELER_RIDERS: ReadonlySet<string> = new Set(['xemay', 'xemay2', 'xedap', 'xedaily']);

/** The damage of a crash into a stall of that tier, for a draw r (k). */
export function crashDamage(tier: number, r: number): number {
  return Math.round(DAMAGE.base + DAMAGE.perTier * tier + DAMAGE.spread * r);
}

function vehicleOf(sim: Sim, style: CrashStyle): { defId: string; model: string; color: number } {
  if (style === 'brake') {
    const r = sim.rand();
    if (r < BICYCLE) return { defId: 'xedap', ...sim.pickModel('xedap') };
    if (r < CARGO) return { defId: 'xebagac', ...sim.pickModel('xebagac') };
  }
  const model = pick(sim, MODELS[style]);
  const choice = vehicleKinds.get('xemay').models?.find((m) => m.model === model);
  const color = choice ? pick(sim, choice.colors) : FALLBACK_COLOUR;
  return { defId: 'xemay', model, color };
}

export function startCrash(sim: Sim, withPillion?: boolean): void {
  const cfg = sim.config;
  const slots = sim.ownedSlots.filter((slot) => {
    const cx = sim.counterX(slot);
    return slot.stallId && !slot.setup && cx >= sim.viewLeft + VIEW_LEFT_MARGIN && cx <= sim.viewRight - VIEW_RIGHT_MARGIN;
  });
  if (slots.length === 0) return;
  const slot = pick(sim, slots);
  const x = sim.counterX(slot) + IMPACT_DX + IMPACT_SPREAD * sim.rand();
  const y = cfg.standY + IMPACT_BELOW_STAND;
  const styles = STYLES.filter((s) => s !== sim.lastCrashStyle);
  const style = pick(sim, styles);
  sim.lastCrashStyle = style;
  const kind = vehicleOf(sim, style);
  const def = sim.pickDef((k) => TWO_WHEELER_RIDERS.has(k.vehicle) && k.body === 'adult');
  const from = Math.min(x - ENTRY_BEFORE, sim.viewLeft - ENTRY_BEYOND_VIEW);
  const driver = sim.newPerson('passer', def, sim.lookFor(def), from, cfg.laneNearY, 1);
  driver.state = 'scene';
  driver.cast = 'crash';
  driver.patience = SCENE_PATIENCE;
  driver.mounted = true;
  driver.mountT = 1;
  const bike = sim.newVehicle({
    defId: kind.defId, x: from, y: cfg.laneNearY, dir: 1, riderId: driver.id, exitX: sim.offscreenX(1, x),
    targetX: null, speed: ENTRY_SPEED, length: sim.vehicleLength(kind.defId), blink: false, model: kind.model, color: kind.color,
  });
  bike.crash = true;
  bike.tilt = 0;
  driver.vehicleId = bike.id;
  sim.people.push(driver);
  sim.vehicles.push(bike);
  const kin: number[] = [];
  if (kind.defId === 'xemay' && style !== 'wheelie' && (withPillion ?? sim.rand() < PILLION_CHANCE)) {
    const p = sim.addPillion(bike);
    if (p) {
      p.cast = 'crash';
      p.patience = SCENE_PATIENCE;
      kin.push(p.id);
    }
  }
  const crash: Crash = {
    phase: 'swerve', t: 0, style, s: 0, st: 0, slot: slot.index, bike: bike.id, driver: driver.id, x, y,
    startY: cfg.laneNearY, victims: [], falls: [], damage: crashDamage(slot.tier, sim.rand()), medical: 0,
    truck: null, cops: [], boarded: [], kin, age: 0,
  };
  sim.crash = crash;
  sim.angelTrouble = { day: sim.day, kind: 'crash' };
}

function smooth(p: number): number {
  const c = Math.max(0, Math.min(1, p));
  return c * c * (3 - 2 * c);
}

/** The common lane path: eases from the lane to the impact over the last d px, wobbling by w. */
function lanePath(c: Crash, v: Vehicle, d: number, w: number): void {
  const p = 1 - (c.x - v.x) / d;
  const wobble = w * (1 - Math.max(0, Math.min(1, p))) * Math.sin(17 * c.t);
  v.y = c.startY + (c.y - c.startY) * smooth(p) + (p > 0 ? wobble : 0);
}

function stage(c: Crash, s: number): void {
  c.s = s;
  c.st = 0;
}

/** Moves the crashing vehicle one step by its style; true on impact. */
function approach(sim: Sim, c: Crash, v: Vehicle, rider: Person | undefined, dt: number): boolean {
  c.st += dt;
  const gap = c.x - v.x;
  const say = (key: string): void => {
    if (rider && rider.sayTimer <= 0) sim.talk(rider, key, 1, 1.6);
  };
  switch (c.style) {
    case 'brake': {
      const speed = v.defId === 'xedap' ? 260 : 320;
      v.x = Math.min(c.x, v.x + speed * dt);
      if (gap < 460) {
        v.blink = true;
        v.tilt = 0.14 * Math.sin(13 * c.t);
        say(v.defId === 'xedap' ? 'crash.bicycle' : v.defId === 'xebagac' ? 'crash.cargo' : 'crash.brake');
      }
      lanePath(c, v, 460, 7);
      return v.x >= c.x;
    }
    case 'throttle': {
      const park = c.x - 230;
      if (c.s === 0) {
        const left = park - v.x;
        v.x = Math.min(park, v.x + Math.min(300, Math.max(40, 1.1 * left)) * dt);
        if (left < 500) {
          v.blink = true;
          v.y += (sim.config.parkY - v.y) * Math.min(1, 2 * dt);
        }
        if (park - v.x < 8) {
          say('crash.parking');
          stage(c, 1);
        }
      } else if (c.s === 1) {
        if (c.st >= 1.8) {
          say('crash.throttle');
          stage(c, 2);
        }
      } else {
        const speed = Math.min(560, 120 + 1600 * c.st);
        const step = Math.min(1, (speed * dt) / Math.max(1, hypot(c.x - v.x, c.y - v.y)));
        v.x += (c.x - v.x) * step;
        v.y += (c.y - v.y) * step;
        v.tilt = Math.min(0.32, 0.32 * c.st);
        return hypot(c.x - v.x, c.y - v.y) < 6;
      }
      return false;
    }
    case 'spin': {
      const hub = { x: c.x - 40, y: Math.min(sim.config.curbY - 70, c.y + 150) };
      if (c.s === 0) {
        v.x += 320 * dt;
        if (c.x - 190 - v.x < 360) {
          v.y += (hub.y - v.y) * Math.min(1, 3 * dt);
          v.tilt = 0.14 * Math.sin(13 * c.t);
          say('crash.spin');
        }
        if (v.x >= c.x - 190) stage(c, 1);
      } else if (c.s === 1) {
        const a = 3.1 * c.st;
        v.x = hub.x - 150 * Math.cos(a);
        v.y = hub.y - 62 * Math.sin(a);
        if (Math.floor(c.st / 1.4) !== Math.floor((c.st - dt) / 1.4)) say('crash.spin');
        if (a >= 3 * Math.PI) stage(c, 2);
      } else {
        v.x += (c.x - v.x) * Math.min(1, 5 * dt);
        v.y += (c.y - v.y) * Math.min(1, 5 * dt);
        return hypot(c.x - v.x, c.y - v.y) < 6;
      }
      return false;
    }
    case 'wheelie': {
      v.x = Math.min(c.x, v.x + 340 * dt);
      if (gap > 700) {
        v.tilt = 0.38;
        if (gap < 1100) say('crash.wheelie');
        if (rider) rider.scene = { pose: 'ride', mood: 'happy' };
      } else if (gap > 460) {
        v.tilt = 0.38 * ((gap - 460) / 240) + 0.05 * Math.sin(17 * c.t);
        say('crash.wheelieFail');
      } else v.tilt = 0.14 * Math.sin(13 * c.t);
      lanePath(c, v, 460, 9);
      return v.x >= c.x;
    }
    case 'slide': {
      const fallen = c.s === 1;
      v.x = Math.min(c.x, v.x + (fallen ? Math.max(140, 340 - 90 * c.st) : 340) * dt);
      if (!fallen && gap < 560) say('crash.slide');
      if (!fallen && gap <= 470) {
        stage(c, 1);
        v.fallen = true;
        if (rider) rider.mounted = false;
        sim.emit('game', 'crashSkid', v.id, { x: v.x, y: v.y });
      }
      if (fallen && Math.floor(c.st / 0.25) !== Math.floor((c.st - dt) / 0.25)) sim.dropLitter(v.x, v.y);
      if (fallen && rider) {
        rider.x = v.x - 60;
        rider.y = v.y;
        rider.scene = { pose: 'lie', mood: 'hurt' };
      }
      lanePath(c, v, 470, 0);
      return v.x >= c.x;
    }
  }
}

const VICTIM_RX = 150;
const VICTIM_RY = 120;
const VICTIM_FADE = 0.8;
const PUSHED = 46;
const FALLS = ['lie', 'groundSit', 'kneel'];
const FLEE = { rx: 420, ry: 260, secs: 60, run: [200, 360] as const };
const STAFF_PANIC = { reach: 450, secs: 9, run: [170, 290] as const };

function victimsOf(sim: Sim, c: Crash): Person[] {
  const near = sim.people.filter(
    (p) =>
      !p.cast && !p.uniform && !p.mounted && p.kind !== 'animal' && p.state !== 'gone' && p.fade > VICTIM_FADE &&
      Sim.CROWD_KINDS.has(p.kind) && p.body !== 'kid' && Math.abs(p.x - c.x) <= VICTIM_RX && Math.abs(p.y - c.y) <= VICTIM_RY,
  );
  near.sort((a, b) => hypot(a.x - c.x, a.y - c.y) - hypot(b.x - c.x, b.y - c.y));
  return near.slice(0, near.length >= 2 && sim.rand() < 0.5 ? 2 : 1);
}

function impact(sim: Sim, c: Crash, v: Vehicle, rider: Person | undefined): void {
  v.fallen = true;
  v.tilt = 0.22;
  v.speed = 0;
  if (rider) {
    rider.mounted = false;
    rider.x = v.x + 64;
    rider.y = c.y;
    rider.scene = { pose: 'lie', mood: 'hurt' };
    sim.talk(rider, 'crash.scream', 1, 1.4);
  }
  for (const id of c.kin) {
    const p = sim.personLive(id);
    if (!p || !p.mounted) continue;
    p.mounted = false;
    p.x = v.x - 40;
    p.y = c.y;
    p.scene = { pose: 'groundSit', mood: 'hurt' };
    sim.talk(p, 'crash.scream', 0.7, 1.4);
  }
  sim.emit('game', 'crash', c.slot, { x: c.x, y: c.y });
  for (let i = 0; i < 4; i++) sim.dropLitter(c.x + (sim.rand() - 0.5) * 160, c.y + (sim.rand() - 0.5) * 60);
  const slot = sim.slots[c.slot];
  slot.stock = Math.max(0, slot.stock - (1 + Math.floor(3 * sim.rand())));
  for (const p of victimsOf(sim, c)) {
    p.cast = 'crash';
    p.state = 'scene';
    p.react = undefined;
    p.seated = false;
    p.followId = null;
    p.holding = null;
    p.x += (p.x >= c.x ? 1 : -1) * PUSHED;
    const fall = pick(sim, FALLS);
    p.scene = { pose: fall, mood: 'hurt' };
    sim.talk(p, 'crash.scream', 1, 1.4);
    sim.remember(p, 'hitByBike');
    c.victims.push(p.id);
    c.falls.push(fall);
  }
  c.medical = MEDICAL_EACH * c.victims.length;
  for (const p of fleeFrom(sim, { x: c.x, y: c.y, ...FLEE })) sim.remember(p, 'sawCrash');
  panicStaff(sim, c.x, STAFF_PANIC.reach, STAFF_PANIC.secs, STAFF_PANIC.run);
  nextPhase(c, 'impact');
}

/** The approach step: false when the crash ended for want of an impact. */
export function swerve(sim: Sim, c: Crash, dt: number): boolean {
  const v = sim.vehicleById(c.bike);
  if (!v || v.state === 'gone') return false;
  const rider = sim.personLive(c.driver);
  if (rider && rider.mounted) {
    rider.x = v.x;
    rider.y = v.y;
    rider.dir = v.dir;
  }
  if (approach(sim, c, v, rider, dt)) impact(sim, c, v, rider);
  else if (c.t > APPROACH_LIMIT) return false;
  return true;
}

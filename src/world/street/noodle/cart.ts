// The night noodle cart: pushed onto the sidewalk in the afternoon, set up
// with four little tables, serving passers-by until the evening, and packed
// up again; it makes way for the player's stalls, flees a raid and moves
// once to where the player can see it. None of its money is the player's.

import type { Resident } from '../../../content';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Look, Person } from '../../records';
import type { NoodleCart, NoodleTable } from '../noodle';
import { inView } from '../../core/view';
import { beyondView } from '../sceneKit';
import { SPAN } from './place';
import { cookStep } from './cook';
import { guestIds, guestsStep } from './guests';
import { noodleHelper } from './helper';

declare module '../../Sim' {
  interface Sim {
    /** Lets a guest of the cart go: its table freed (dirty when it ate), its order dropped, the person leaving. */
    releaseNoodleGuest(id: number, ate: boolean): void;
  }
}

const PLAN = { chance: 0.85, from: 13.5, spread: 1.5 };
const RANDOM_TRIES = 40;
const RANDOM_INSET = 500;
const CART_ABOVE_KERB = 70;
const TABLE_DX = [-250, -100];
const TABLE_DY = [58, 128];
const COOK_BEHIND = 80;
const HELPER_BEHIND = 200;
const COOK_LOOK = { shirt: 0x9fc6dd, pants: 0x3c3a38, accent: 0xe8d9a8 };
const WOMAN_WEAR = { head: 'nonla', top: 'baba' };
const MAN_WEAR = { head: 'cap', top: 'shirt' };
const WOMAN_WITHOUT_RESIDENT = 0.6;
const HELPER_LOOK = { shirt: 0xf2c43d, pants: 0x3f5f86, head: 'hair', accent: 0xd9544d, top: 'tee' };
const CLOSE = { from: 19.6, spread: 0.5 };
const PUSH = { pace: 0.7, cookBehind: 168, stop: 120, past: 200, lost: 2600, jump: 1400, jumpOutside: 300 };
const HELPER_AHEAD = 260;
const HELPER_PACE = 1.1;
const KNOCK = { from: 3, spread: 3 };
const RAID = { truck: 900, crew: 700, sayRate: 0.6 };
const MAKE_WAY_RIGHT = 210;
const LATE = 21.3;
const SEEN_WITHIN = 60;
const MOVE = { latest: 17.3, after: 1, farther: 700, closeAtMost: 21, closeAfter: 1.3 };

export function cartTables(x: number, standY: number): NoodleTable[] {
  return TABLE_DX.flatMap((dx) => TABLE_DY.map((dy) => ({ x: x + dx, y: standY + dy, out: false, guest: null, dirty: false })));
}

/** A place that fits: near the view, else the first of forty random tries. */
function placeFor(sim: Sim): number {
  const near = sim.noodleSpotNear();
  if (near >= 0) return near;
  const lo = sim.config.crossWidth + RANDOM_INSET;
  const hi = sim.reachX - RANDOM_INSET;
  for (let k = 0; k < RANDOM_TRIES; k++) {
    const x = lo + (hi - lo) * sim.rand();
    if (sim.noodleSpotOk(x)) return x;
  }
  return -1;
}

function cookOf(sim: Sim, r: Resident | null, x: number, y: number, dir: -1 | 1): Person {
  const woman = r ? r.female : sim.rand() < WOMAN_WITHOUT_RESIDENT;
  const look: Look = { ...COOK_LOOK, shirt: r?.shirt ?? COOK_LOOK.shirt, ...(woman ? WOMAN_WEAR : MAN_WEAR) };
  return extra(sim, r, look, x, y, dir);
}

function helperOf(sim: Sim, r: Resident | null, x: number, y: number, dir: -1 | 1): Person {
  const look: Look = { ...HELPER_LOOK, shirt: r?.shirt ?? HELPER_LOOK.shirt, head: r?.hair ?? HELPER_LOOK.head };
  const p = extra(sim, r, look, x, y, dir);
  if (!r || r.age === 'kid') {
    p.body = 'kid';
    p.look = { ...p.look, shorts: true };
  }
  return p;
}

function extra(sim: Sim, r: Resident | null, look: Look, x: number, y: number, dir: -1 | 1): Person {
  const p = sim.scenePerson(r, look, x, y, dir);
  p.look = { ...p.look, ...look, shirt: look.shirt };
  p.cast = 'noodle';
  p.state = 'scene';
  return p;
}

/** The cart sets off from beyond the view on a side toward its place. */
function setOff(sim: Sim, n: NoodleCart, x: number, side: -1 | 1): void {
  n.x = x;
  n.from = side;
  n.cartX = beyondView(sim, side);
  n.dir = side < 0 ? 1 : -1;
  n.tables = cartTables(x, sim.config.standY);
  n.phase = 'arrive';
  n.seen = false;
}

function pack(sim: Sim, n: NoodleCart): void {
  for (const id of guestIds(n)) sim.releaseNoodleGuest(id, false);
  n.phase = 'pack';
  n.job = null;
}

function raidNear(sim: Sim, n: NoodleCart): boolean {
  const raid = sim.raid;
  if (!raid) return false;
  const truck = sim.vehicleById(raid.truck);
  if (!truck || truck.state === 'gone' || Math.abs(truck.x - n.cartX) <= RAID.truck) return true;
  return raid.crew.some((id) => {
    const p = sim.personLive(id);
    return p !== undefined && Math.abs(p.x - n.cartX) <= RAID.crew;
  });
}

function slotInSpan(sim: Sim, n: NoodleCart): boolean {
  const a = n.x - SPAN.left;
  const b = n.x + MAKE_WAY_RIGHT;
  return sim.ownedSlots.some((s) => a < s.x + sim.config.slotSpacing + 260 && b > s.x - 260);
}

/** Raids, the player's stalls, the late hour and the one move into view, before the phase's work. */
function interruptions(sim: Sim, n: NoodleCart, cook: Person, dt: number): void {
  const moving = n.phase === 'arrive' || n.phase === 'pack' || n.phase === 'leave';
  if (raidNear(sim, n)) {
    if (!moving) {
      sim.talk(cook, 'noodle.raid', 1, 2.2);
      pack(sim, n);
    } else if (n.phase === 'pack') sim.talk(cook, 'noodle.raid', dt * RAID.sayRate, 2.2);
    return;
  }
  const working = n.phase === 'setup' || n.phase === 'serve' || n.phase === 'clean';
  if (working && slotInSpan(sim, n) && !sim.noodleSpotOk(n.x)) {
    sim.talk(cook, 'noodle.yield', 1, 2.2);
    pack(sim, n);
    return;
  }
  if (sim.hour >= LATE && n.phase !== 'pack' && n.phase !== 'leave') {
    pack(sim, n);
    return;
  }
  if (inView(sim, n.x - SPAN.left, SEEN_WITHIN) || inView(sim, n.x + SPAN.right, SEEN_WITHIN)) n.seen = true;
  const due = sim.hour >= Math.min(MOVE.latest, n.setAt + MOVE.after);
  if ((n.phase === 'setup' || n.phase === 'serve') && !n.seen && !n.moved && due && !sim.angelLive()) {
    const to = sim.noodleSpotNear();
    if (to < 0 || Math.abs(to - n.x) <= MOVE.farther) return;
    n.moveTo = to;
    n.moved = true;
    n.closeAt = Math.min(MOVE.closeAtMost, Math.max(n.closeAt, sim.hour + MOVE.closeAfter));
    sim.talk(cook, 'noodle.move', 1, 2.2);
    pack(sim, n);
  }
}

function push(sim: Sim, n: NoodleCart, cook: Person, helper: Person | undefined, dt: number): void {
  const cfg = sim.config;
  const arriving = n.phase === 'arrive';
  if (arriving && Math.abs(n.cartX - n.x) > PUSH.jump && !inView(sim, n.cartX, PUSH.jumpOutside)) {
    const other = beyondView(sim, (n.dir > 0 ? 1 : -1) as -1 | 1);
    if (Math.abs(other - n.x) < Math.abs(n.cartX - n.x) && (other - n.cartX) * n.dir > 0) n.cartX = other;
  }
  const target = arriving ? n.x + PUSH.stop : sim.offscreenX(n.dir, n.cartX) + n.dir * PUSH.past;
  n.dir = target >= n.cartX ? 1 : -1;
  const step = PUSH.pace * cfg.walkSpeed * dt;
  n.cartX += Math.sign(target - n.cartX) * Math.min(step, Math.abs(target - n.cartX));
  cook.x = n.cartX - n.dir * PUSH.cookBehind;
  cook.y = n.cartY;
  cook.dir = n.dir;
  cook.scene = { pose: 'push', mood: 'calm', reach: { x: n.cartX, y: n.cartY - 50 } };
  if (helper) {
    sim.noodleWalk(helper, n.cartX + n.dir * HELPER_AHEAD, cfg.walkY, dt, HELPER_PACE);
    n.knockT -= dt;
    if (n.knockT <= 0) {
      sim.talk(helper, 'noodle.knock', 1, 1.6);
      n.knockT = KNOCK.from + KNOCK.spread * sim.rand();
    }
  }
  const there = Math.abs(target - n.cartX) < 1;
  if (arriving && there) {
    n.phase = 'setup';
    n.setAt = sim.hour;
    sim.talk(cook, 'noodle.arrive', 1, 2.2);
  } else if (!arriving && (there || Math.abs(n.cartX - n.x) >= PUSH.lost)) sim.endNoodle();
}

/** After packing for a move: the cart stands at its new place, coming from the other side. */
export function relocate(sim: Sim, n: NoodleCart): void {
  const to = n.moveTo as number;
  n.moveTo = null;
  setOff(sim, n, to, (n.from > 0 ? -1 : 1) as -1 | 1);
}

simMethods({
  noodlePlan(): number {
    return this.rand() < PLAN.chance ? PLAN.from + PLAN.spread * this.rand() : -1;
  },

  startNoodle(): boolean {
    const x = placeFor(this);
    if (x < 0) return false;
    const cfg = this.config;
    const family = this.noodleFamily();
    const side = this.rand() < 0.5 ? -1 : 1;
    const cartY = cfg.curbY - CART_ABOVE_KERB;
    const n: NoodleCart = {
      phase: 'arrive', t: 0, x, cartX: 0, cartY, dir: 1, from: side, owner: 0, helper: null, tables: [], orders: [], ready: [],
      cooking: null, sold: 0, knockT: 0, attractT: 0, sayT: 8, closeAt: CLOSE.from + CLOSE.spread * this.rand(), trash: 0, job: null,
      guests: {}, seen: false, moved: false, setAt: -1, moveTo: null, handT: 0, handTo: null,
    };
    setOff(this, n, x, side);
    const cook = cookOf(this, family.owner, n.cartX - n.dir * COOK_BEHIND, cartY, n.dir);
    n.owner = cook.id;
    if (family.helper || !family.owner) n.helper = helperOf(this, family.helper, n.cartX - n.dir * HELPER_BEHIND, cfg.walkY, n.dir).id;
    this.noodle = n;
    this.emit('game', 'noodleArrive', 0, { x });
    return true;
  },

  updateNoodle(dt: number): void {
    const n = this.noodle;
    if (!n) return;
    const cook = this.personLive(n.owner);
    if (!cook || this.phase !== 'open') {
      this.endNoodle();
      return;
    }
    n.t += dt;
    const helper = this.personLive(n.helper);
    interruptions(this, n, cook, dt);
    if (n.phase === 'arrive' || n.phase === 'leave') {
      push(this, n, cook, helper, dt);
      return;
    }
    guestsStep(this, n, dt);
    const cooking = cookStep(this, n, cook, helper, dt);
    if (helper) noodleHelper(this, n, helper, false, dt);
    else if (!cooking) noodleHelper(this, n, cook, true, dt);
  },

  endNoodle(): void {
    const n = this.noodle;
    if (!n) return;
    for (const id of guestIds(n)) this.releaseNoodleGuest(id, false);
    for (const id of [n.owner, n.helper]) {
      const p = this.personLive(id);
      if (p) p.state = 'gone';
    }
    this.noodle = null;
  },

  releaseNoodleGuest(id: number, ate: boolean): void {
    const n = this.noodle;
    const guest = n?.guests[id];
    if (!n || !guest) return;
    const table = n.tables[guest.table];
    if (table && table.guest === id) {
      table.guest = null;
      if (ate) table.dirty = true;
    }
    n.orders = n.orders.filter((g) => g !== id);
    n.ready = n.ready.filter((g) => g !== id);
    if (n.cooking?.guest === id) n.cooking = null;
    delete n.guests[id];
    const p = this.personLive(id);
    if (!p || p.cast !== 'noodle') return;
    p.cast = undefined;
    p.scene = undefined;
    p.holding = null;
    p.seated = false;
    this.leaveStreet(p, guest.exitDir);
  },
});

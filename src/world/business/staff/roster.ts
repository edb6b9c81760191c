// The roster: one worker per hired post, rebuilt from the staff counts. A
// worker keeps his record while his post stays; a new one takes the identity
// of a resident, and one whose post was cut in the middle of the working day
// walks to the hero to be paid.

import { fnv1a } from '../../../shared';
import type { Resident } from '../../../content';
import { goodsCatalog } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Look, Slot, Worker } from '../../records';
import { stallOf } from '../stallNames';
import { leaveMidDay } from './payouts';
import { laterWorkerFields } from './workerFields';
import { widenFields } from '../../core/layout';

declare module '../../Sim' {
  interface Sim {
    /** Rebuilds the roster from the staff counts. */
    syncWorkers(): void;
    /** Where the worker stands at his post. */
    workerHome(worker: Worker): { x: number; y: number };
  }
}

/** Posts spread out from the counter in this order. */
const POST_OFFSETS = [0, -70, 70, -140, 140] as const;
const LOT_PANTS = [0x3f5f86, 0x4a4440, 0x6b5136] as const;
const LOT_SHIRT = 0xfffdf6;
const SELLER_RED = 0xd9544d;
const SELLER_PANTS = 0x2f3b4c;
/** Hunger a new worker brings, at most. */
const FIRST_HUNGER = 0.4;

interface Post {
  id: string;
  slot: number | null;
  goodsId: string | null;
  index: number;
  uniform: Look;
}

function lotUniform(slot: Slot, n: number): Look {
  return {
    shirt: LOT_SHIRT,
    pants: LOT_PANTS[n % LOT_PANTS.length],
    head: n % 2 === 1 ? 'hairLong' : 'cap',
    accent: stallOf(slot)?.awning ?? LOT_SHIRT,
    top: 'apron',
  };
}

function sellerUniform(n: number): Look {
  return { shirt: SELLER_RED, pants: SELLER_PANTS, head: n % 2 === 1 ? 'hair' : 'hairLong', accent: SELLER_RED, top: 'shirt' };
}

/** Every post the staff counts ask for, clamping the counts to what the lots and stands allow. */
function posts(sim: Sim): Post[] {
  const list: Post[] = [];
  for (const slot of sim.slots) {
    if (!slot.stallId) continue;
    slot.staff = Math.max(0, Math.min(slot.staff, sim.maxStaff(slot)));
    for (let n = 0; n < slot.staff; n++) {
      list.push({ id: `slot-${slot.index}-${n}`, slot: slot.index, goodsId: null, index: n, uniform: lotUniform(slot, n) });
    }
  }
  for (const goods of goodsCatalog.list()) {
    const count = Math.max(0, Math.min(sim.goodsStaff[goods.id] ?? 0, sim.maxGoodsStaff(goods.id)));
    if (sim.goodsStaff[goods.id] !== undefined) sim.goodsStaff[goods.id] = count;
    for (let n = 0; n < count; n++) {
      list.push({ id: `goods-${goods.id}-${n}`, slot: null, goodsId: goods.id, index: n, uniform: sellerUniform(n) });
    }
  }
  return list;
}

/** The resident named for the post, else an adult resident picked by the post's id. */
function identityFor(sim: Sim, id: string): Resident | null {
  const fixed = sim.staffRids[id];
  const named = fixed === undefined ? null : sim.resident(fixed);
  if (named) return named;
  const adults = sim.residents.filter((r) => r.age === 'adult');
  return adults.length > 0 ? adults[fnv1a(id) % adults.length] : null;
}

function hire(sim: Sim, post: Post): Worker {
  const who = identityFor(sim, post.id);
  const look = { ...post.uniform };
  if (who && look.head !== 'cap') look.head = who.hair;
  const worker: Worker = {
    id: post.id,
    slot: post.slot,
    goodsId: post.goodsId,
    index: post.index,
    x: 0,
    y: 0,
    dir: 1,
    pose: 'idle',
    task: null,
    work: null,
    servingId: null,
    dishId: null,
    look,
    name: who?.name ?? '',
    rid: who?.id ?? 0,
    hunger: 0,
    tired: 0,
    shift: 'off',
    shiftTimer: 0,
    earned: 0,
    ...laterWorkerFields.unset,
  };
  widenFields(worker);
  const home = sim.workerHome(worker);
  if (sim.phase === 'open') {
    const side = sim.rand() < 0.5 ? -1 : 1;
    worker.x = sim.offscreenX(side, home.x);
    worker.y = sim.config.walkY;
    worker.shift = 'arriving';
  } else {
    worker.x = home.x;
    worker.y = home.y;
  }
  worker.hunger = FIRST_HUNGER * sim.rand();
  return worker;
}

simMethods({
  syncWorkers(): void {
    const kept = new Map(this.workers.map((w) => [w.id, w]));
    const roster = posts(this).map((post) => kept.get(post.id) ?? hire(this, post));
    const staying = new Set(roster.map((w) => w.id));
    for (const worker of this.workers) if (!staying.has(worker.id)) leaveMidDay(this, worker);
    this.workers = roster;
  },

  workerHome(worker: Worker): { x: number; y: number } {
    const cfg = this.config;
    const offset = POST_OFFSETS[worker.index % POST_OFFSETS.length];
    if (worker.slot !== null) {
      const slot = this.slots[worker.slot];
      const x = slot ? this.counterX(slot) : worker.x;
      return { x: x + offset, y: cfg.stallY - 14 };
    }
    const goods = worker.goodsId && goodsCatalog.has(worker.goodsId) ? goodsCatalog.get(worker.goodsId) : null;
    const art = goods ? this.levelOf(goods).art : 'cabinet';
    if (art === 'agency' || art === 'tower') return { x: cfg.cornerDoor + 95 + offset, y: cfg.stallY - 14 };
    return { x: cfg.standX + 110 + 70 * worker.index, y: cfg.stallY + 16 };
  },
});

// Ticket sellers at the stand: buyers are matched to free sellers, a seller
// walks over, sells and comes back; the first seller also orders tickets and
// takes the agent's deliveries; an idle seller walks the sidewalk calling out.

import { goodsCatalog } from '../../../../content';
import type { GoodsDef } from '../../../../content';
import { simMethods } from '../../../extendSim';
import type { Sim } from '../../../Sim';
import type { Person, Worker } from '../../../records';
import { patienceRatio } from '../../sales/serving';
import { breakOf } from './breaks';
import { leaveParty } from './party';
import { hypot } from '../../../../shared';

declare module '../../../Sim' {
  interface Sim {
    /** Pairs free ticket sellers with waving buyers, the nearest and most impatient first. */
    dispatchGoods(): ReadonlyMap<Worker, Person>;
  }
}

/** How many pixels nearer an empty patience counts for. */
const IMPATIENCE_PX = 300;
const RECEIVE_STEP = { kind: 'take', label: 'Nhận vé', time: 1.1 } as const;
const SELL_PACE = 1.5;
const HAWK_SPREAD = 560;
const HAWK_WAIT_MIN = 2;
const HAWK_WAIT_MORE = 2;
const HAWK_STAY = 3.5;
const HAWK_SHOUT = 0.7;

/** The answer while no seller has a buyer to go to, which is most steps; never written to. */
const NO_MATCHES: ReadonlyMap<Worker, Person> = new Map();

function free(worker: Worker): boolean {
  return worker.shift === 'working' && !worker.task && !breakOf(worker);
}

function stopHawking(worker: Worker): void {
  worker.hawkX = undefined;
  worker.hawkT = undefined;
  worker.idle = 0;
}

/** Walks the sidewalk near the post, calling out now and then. */
function hawk(sim: Sim, worker: Worker, home: { x: number; y: number }, dt: number): void {
  const pick = () => {
    const x = home.x + HAWK_SPREAD * (sim.rand() - 0.5);
    worker.hawkX = Math.max(sim.config.crossWidth + 80, Math.min(sim.reachX - 120, x));
    worker.hawkT = -1;
  };
  if (worker.hawkX === undefined) {
    worker.idle = (worker.idle ?? 0) + dt;
    worker.hawkT ??= HAWK_WAIT_MIN + HAWK_WAIT_MORE * sim.rand();
    if (worker.idle >= worker.hawkT) pick();
    else if (sim.moveWorker(worker, home.x, home.y, dt)) worker.dir = -1;
    return;
  }
  if (!sim.moveWorker(worker, worker.hawkX, home.y + 34, dt)) return;
  if ((worker.hawkT ?? -1) < 0) {
    worker.hawkT = 0;
    worker.dir = sim.rand() < 0.5 ? -1 : 1;
    if (sim.rand() < HAWK_SHOUT) sim.workerSay(worker, 'hero.shout');
  }
  worker.hawkT = (worker.hawkT ?? 0) + dt;
  if (worker.hawkT > HAWK_STAY) pick();
}

/** A seller with a buyer or supplier to see to: walk over, then sell or receive. */
function runTask(sim: Sim, worker: Worker, goods: GoodsDef, dt: number, speed: number): void {
  const task = worker.task;
  if (!task) return;
  if (task.kind === 'return') {
    worker.task = null;
    worker.servingId = null;
    worker.work = null;
    return;
  }
  const person = worker.servingId === null ? undefined : sim.personLive(worker.servingId);
  const supplier = task.kind === 'toSupplier' || task.kind === 'receive';
  if (!person || person.state !== (supplier ? 'delivering' : 'buying')) {
    worker.task = { kind: 'return' };
    return;
  }
  if (task.kind === 'toBuyer' || task.kind === 'toSupplier') {
    const spot = sim.handoverSpot(worker, person);
    if (!sim.moveWorker(worker, spot.x, spot.y, dt)) return;
    worker.dir = person.x > worker.x ? 1 : -1;
    worker.task = { kind: supplier ? 'receive' : 'sell', personId: person.id };
    worker.work = supplier
      ? { steps: [{ ...RECEIVE_STEP }], step: 0, t: 0 }
      : { steps: goods.steps.map((s) => ({ kind: s.kind, label: s.label, time: s.time })), step: 0, t: 0 };
    return;
  }
  worker.pose = 'work';
  if (!worker.work || !sim.advance(worker.work, supplier ? dt : dt * speed * SELL_PACE)) return;
  if (supplier) sim.receiveDelivery(person);
  else sim.completeSale(person, false);
  worker.task = { kind: 'return' };
}

/** The rules of one ticket seller for one step. */
export function sellerStep(
  sim: Sim,
  worker: Worker,
  home: { x: number; y: number },
  matched: Person | undefined,
  dt: number,
  speed: number,
): void {
  const goods = worker.goodsId && goodsCatalog.has(worker.goodsId) ? goodsCatalog.get(worker.goodsId) : null;
  if (!goods) return;
  const active = sim.phase !== 'summary';
  if (worker.index === 0 && active && sim.needsReorder(goods)) sim.orderGoods(goods.id);
  if (matched) sim.dropChore(worker);

  if (!worker.task) {
    const supplier =
      worker.index === 0
        ? sim.people.find((p) => p.kind === 'supplier' && p.goodsId === goods.id && p.state === 'delivering' && !sim.claimed(p))
        : undefined;
    const target = supplier ?? matched;
    if (!target) {
      if (active && (sim.tideParty(worker, dt) || sim.workerChores(worker, null, home, dt))) return;
      if (active && sim.phase === 'open') hawk(sim, worker, home, dt);
      else if (sim.moveWorker(worker, home.x, home.y, dt)) worker.dir = -1;
      return;
    }
    leaveParty(sim, worker);
    stopHawking(worker);
    worker.servingId = target.id;
    worker.task = { kind: target === supplier ? 'toSupplier' : 'toBuyer', personId: target.id };
    if (target !== supplier) target.state = 'buying';
  }
  if (worker.task?.kind === 'sweep' || worker.task?.kind === 'table') {
    // A sweep too far along to drop runs on; its buyer waits for the next free seller.
    sim.workerChores(worker, null, home, dt);
    return;
  }
  runTask(sim, worker, goods, dt, speed);
}

simMethods({
  dispatchGoods(): ReadonlyMap<Worker, Person> {
    if (this.phase === 'summary') return NO_MATCHES;
    let matches: Map<Worker, Person> | undefined;
    // By index: asked every step, and a for-of loop makes an iterator while the code is cold.
    const catalog = goodsCatalog.list();
    for (let i = 0; i < catalog.length; i++) {
      const goods = catalog[i];
      if ((this.stock.get(goods.id) ?? 0) <= 0) continue;
      const sellers = this.workers.filter((w) => w.goodsId === goods.id && free(w));
      if (sellers.length === 0) continue;
      const buyers = this.people.filter(
        (p) => p.kind === 'goods' && p.goodsId === goods.id && p.state === 'waving' && !this.claimed(p),
      );
      if (buyers.length === 0) continue;
      const pairs: Array<{ w: Worker; p: Person; d: number }> = [];
      for (const w of sellers) {
        for (const p of buyers) {
          const d = hypot(p.x - w.x, p.y - w.y) - (1 - patienceRatio(p)) * IMPATIENCE_PX;
          pairs.push({ w, p, d });
        }
      }
      pairs.sort((a, b) => a.d - b.d);
      matches ??= new Map();
      const taken = new Set<Person>();
      for (const { w, p } of pairs) {
        if (matches.has(w) || taken.has(p)) continue;
        matches.set(w, p);
        taken.add(p);
      }
    }
    return matches ?? NO_MATCHES;
  },
});

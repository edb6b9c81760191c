// Treats and family visits in bulk: a member of staff leaves the stall for a
// while and the effects land at once, at a lower worth and price than in
// person; three errands a day at most, two game hours apart.

import { CAST_BASE } from '../../../content';
import { roundHalfUp } from '../../../shared';
import { pick } from '../../core/pick';
import { viewCentre } from '../../core/view';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Worker } from '../../records';
import { speak } from '../../talk/speak';
import type { ErrandKind } from './index';
import { closedTo } from '../circles/standing';
import { gainTold } from '../relations/relations';
import {
  contactedWith,
  FAMILY_TALK_POINTS,
  FAMILY_TIER,
  recordContact,
  revealMember,
  TREAT_POINTS,
  unknownFamily,
} from './contactLog';
import { contactTexts, errandTexts } from './texts';
import './errandStep';

export interface BulkPlan {
  ids: number[];
  /** k. */
  cost: number;
  /** Game hours, to one decimal. */
  hours: number;
  worker: string | null;
  usesLeft: number;
  coolMin: number;
  error: string | null;
}

export interface BulkProgress {
  kind: ErrandKind;
  worker: string;
  done: number;
  total: number;
  minutesLeft: number;
  phase: 'go' | 'work' | 'back';
}

declare module '../../Sim' {
  interface Sim {
    /** The people an errand of this kind would reach. */
    bulkTargets(kind: ErrandKind): number[];
    /** The worker who would go: working, free, nearest the hero. */
    bulkWorker(): Worker | null;
    bulkPlan(kind: ErrandKind): BulkPlan;
    /** Starts an errand; the refusal, or null when it started. */
    startBulk(kind: ErrandKind): string | null;
    bulkProgress(): BulkProgress | null;
  }
}

/** Share of family visits that find someone new. */
const FAMILY_FINDS = 0.8;
/** Tier needed for a treat. */
const TREAT_TIER = 1;
/** The worker walks this far off toward the nearer screen side. */
const WALK_OFF = 900;
const OFF_SECS = 2.6;
/** Extra seconds of the progress estimate while going, working and coming back. */
const ETA_GO = 8;
const ETA_WORK = 6;
const ETA_BACK = 4;

function usesLeft(sim: Sim): number {
  return sim.bulk.day === sim.day ? Math.max(0, Sim.BULK.perDay - sim.bulk.uses) : Sim.BULK.perDay;
}

function minutes(sim: Sim, seconds: number): number {
  return (seconds / sim.secondsPerHour) * 60;
}

function errandSeconds(n: number): number {
  return Sim.BULK.base + Sim.BULK.secsPer * n;
}

function planError(sim: Sim, kind: ErrandKind, ids: number[], cost: number, coolMin: number): string | null {
  if (sim.phase !== 'open') return contactTexts.offHours;
  const out = sim.workers.find((w) => w.errand);
  if (out) return errandTexts.workerOut(out.name || errandTexts.anyWorker);
  if (usesLeft(sim) === 0) return errandTexts.usedUp(Sim.BULK.perDay);
  if (coolMin > 0) return errandTexts.wait(coolMin);
  if (!sim.bulkWorker()) return errandTexts.noWorker;
  if (ids.length === 0) return kind === 'family' ? errandTexts.noFamilyTargets : errandTexts.noTreatTargets;
  if (sim.coins < cost) return contactTexts.short(cost);
  return null;
}

function treatAll(sim: Sim, ids: readonly number[]): number {
  const points = roundHalfUp(TREAT_POINTS * Sim.BULK.eff);
  for (const id of ids) gainTold(sim, id, 'favor', points);
  return ids.length;
}

function visitAll(sim: Sim, ids: readonly number[]): number {
  const known = sim.knownIds();
  const revealed = new Set<number>();
  let hits = 0;
  for (const id of ids) {
    if (sim.rand() >= FAMILY_FINDS) continue;
    const fresh = unknownFamily(sim, id, known).filter((m) => !revealed.has(m.id));
    if (fresh.length === 0) continue;
    const member = pick(sim, fresh);
    revealed.add(member.id);
    revealMember(sim, id, member.id, FAMILY_TALK_POINTS);
    hits += 1;
  }
  return hits;
}

simMethods({
  bulkTargets(kind: ErrandKind): number[] {
    const soc = this.soc;
    const known = this.knownIds();
    const ids = [...known].filter((id) => id < CAST_BASE).sort((a, b) => soc.tier(b) - soc.tier(a));
    const targets: number[] = [];
    for (const id of ids) {
      if (targets.length >= Sim.BULK.max) break;
      if (contactedWith(this, kind, id)) continue;
      if (closedTo(this, id)) continue;
      const tier = soc.tier(id);
      if (kind === 'treat' && tier < TREAT_TIER) continue;
      if (kind === 'family' && (tier < FAMILY_TIER || unknownFamily(this, id, known).length === 0)) continue;
      targets.push(id);
    }
    return targets;
  },

  bulkWorker(): Worker | null {
    const free = this.workers.filter((w) => w.shift === 'working' && !w.brk && !w.errand && !w.panic);
    const heroX = this.hero.x;
    free.sort((a, b) => Math.abs(a.x - heroX) - Math.abs(b.x - heroX));
    return free[0] ?? null;
  },

  bulkPlan(kind: ErrandKind): BulkPlan {
    const ids = this.bulkTargets(kind);
    const cost = ids.length * Sim.BULK.cost[kind];
    const coolMin = Math.max(0, Math.ceil(minutes(this, this.bulk.coolUntil - this.elapsed)));
    return {
      ids,
      cost,
      hours: Math.round((errandSeconds(ids.length) / this.secondsPerHour) * 10) / 10,
      worker: this.bulkWorker()?.name ?? null,
      usesLeft: usesLeft(this),
      coolMin,
      error: planError(this, kind, ids, cost, coolMin),
    };
  },

  startBulk(kind: ErrandKind): string | null {
    const plan = this.bulkPlan(kind);
    const worker = this.bulkWorker();
    if (plan.error !== null || !worker) return plan.error ?? errandTexts.noWorker;
    const n = plan.ids.length;
    const text = kind === 'treat' ? errandTexts.treatBooking(worker.name, n) : errandTexts.familyBooking(worker.name, n);
    this.spend('social', text, plan.cost, { by: worker.name });
    for (const id of plan.ids) recordContact(this, kind, id);
    if (this.bulk.day !== this.day) this.bulk = { day: this.day, uses: 0, coolUntil: this.bulk.coolUntil };
    this.bulk.uses += 1;
    const hits = kind === 'treat' ? treatAll(this, plan.ids) : visitAll(this, plan.ids);
    const middle = viewCentre(this);
    worker.errand = {
      kind,
      phase: 'go',
      t: 0,
      dur: errandSeconds(n),
      ids: plan.ids,
      done: n,
      hits,
      x: worker.x + (worker.x < middle ? -WALK_OFF : WALK_OFF),
    };
    worker.task = null;
    worker.work = null;
    worker.servingId = null;
    speak(worker, kind === 'treat' ? errandTexts.treatOff : errandTexts.familyOff, 'errand', OFF_SECS);
    return null;
  },

  bulkProgress(): BulkProgress | null {
    const worker = this.workers.find((w) => w.errand);
    const errand = worker?.errand;
    if (!worker || !errand) return null;
    const n = errand.ids.length;
    let done = 0;
    let left = errand.dur + ETA_GO;
    if (errand.phase === 'back') {
      done = n;
      left = ETA_BACK;
    } else if (errand.phase === 'work') {
      done = Math.min(n, Math.floor((errand.t / errand.dur) * n));
      left = Math.max(0, errand.dur - errand.t) + ETA_WORK;
    }
    return {
      kind: errand.kind,
      worker: worker.name,
      done,
      total: n,
      minutesLeft: Math.max(1, Math.round(minutes(this, left))),
      phase: errand.phase,
    };
  },
});

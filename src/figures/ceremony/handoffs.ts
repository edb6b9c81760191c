// What two figures pass between them, derived from the world's state each
// frame: who the partner is, how far the exchange is, what is passed and by
// whom. `handoffReach` then bends the arm toward the meeting point.

import type { Texture } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { Person, Sim, WorkSeq, Worker } from '../../world';
import type { Rig } from '../rig/Rig';
import { HERO_KEY, doorAnchorKey, handAnchors, personKey, workerKey } from './handAnchors';

export type HandoffItem = 'ticket' | 'bill' | 'bundle' | 'bag' | 'medicine' | 'envelope' | 'contract';

export interface HandoffSpec {
  /** The other figure's actor key. */
  partner: string;
  /** Progress 0..1. */
  p: number;
  /** What is passed; null for a handshake or a gesture. */
  item: HandoffItem | null;
  /** This figure gives. */
  giver: boolean;
  /** An offered hand without an exchange. */
  gesture?: boolean;
  /** A handshake: the meeting point shakes. */
  shake?: boolean;
}

const SHAKE_SECONDS = 1.6;
const GIVE_SECONDS = 1.6;
const GESTURE_WEIGHT = 0.6;
/** The meeting point is this much below the midpoint of the anchors. */
const MEET_DROP = 22;

/** The current step of a work record and how far it is, or null when none or finished. */
export function workStepProgress(work: WorkSeq | null | undefined): { kind: string; p: number } | null {
  if (!work || work.step >= work.steps.length) return null;
  const step = work.steps[work.step];
  return { kind: step.kind, p: Math.min(1, work.t / Math.max(0.01, step.time)) };
}

/** A serving step's exchange: the seller hands a ticket, the buyer pays a bill, the seller offers. */
export function stepHandoff(stepKind: string, p: number, sellerSide: boolean, partner: string): HandoffSpec | null {
  if (stepKind === 'hand') return { partner, p, item: 'ticket', giver: sellerSide };
  if (stepKind === 'cash') return { partner, p, item: 'bill', giver: !sellerSide };
  if (stepKind === 'offer') return { partner, p, item: null, giver: sellerSide, gesture: true };
  return null;
}

/** A supplier's bundle passing to the seller. */
function bundleFrom(partner: string, p: number, supplierSide: boolean): HandoffSpec {
  return { partner, p, item: 'bundle', giver: supplierSide };
}

/** The exchange of a seller (the hero or a worker) with the person he serves. */
function sellerHandoff(work: WorkSeq | null, taskKind: string | undefined, partner: string): HandoffSpec | null {
  const step = workStepProgress(work);
  if (!step) return null;
  if (taskKind === 'receive') return bundleFrom(partner, step.p, false);
  return stepHandoff(step.kind, step.p, true, partner);
}

export function heroHandoff(sim: Sim): HandoffSpec | null {
  const task = sim.hero.task;
  if (!task || task.personId === undefined || (task.kind !== 'sell' && task.kind !== 'receive')) return null;
  return sellerHandoff(sim.hero.work, task.kind, personKey(task.personId));
}

export function workerHandoff(worker: Worker): HandoffSpec | null {
  if (worker.servingId === null) return null;
  return sellerHandoff(worker.work, worker.task?.kind, personKey(worker.servingId));
}

/** The served person's side of the hero's or a worker's exchange. */
export function personHandoff(sim: Sim, person: Person): HandoffSpec | null {
  const task = sim.hero.task;
  if (task && task.personId === person.id && (task.kind === 'sell' || task.kind === 'receive')) {
    const step = workStepProgress(sim.hero.work);
    if (!step) return null;
    return task.kind === 'receive' ? bundleFrom(HERO_KEY, step.p, true) : stepHandoff(step.kind, step.p, false, HERO_KEY);
  }
  const worker = sim.workers.find((w) => w.servingId === person.id);
  if (!worker) return null;
  const step = workStepProgress(worker.work);
  if (!step) return null;
  const partner = workerKey(worker.id);
  return worker.task?.kind === 'receive' ? bundleFrom(partner, step.p, true) : stepHandoff(step.kind, step.p, false, partner);
}

/** A handshake between the hero and a visitor over 1.6 s, the hero leading. */
function handshake(key: string, visitorKey: string, t: number): HandoffSpec | null {
  if (t < 0 || t > SHAKE_SECONDS) return null;
  const hero = key === HERO_KEY;
  return { partner: hero ? visitorKey : HERO_KEY, p: t / SHAKE_SECONDS, item: null, giver: hero, shake: true };
}

/** An item passing between the hero and a visitor; `heroGives` says who gives. */
function pass(key: string, visitorKey: string, p: number, item: HandoffItem, heroGives: boolean, gesture = false): HandoffSpec {
  const hero = key === HERO_KEY;
  return { partner: hero ? visitorKey : HERO_KEY, p, item, giver: hero === heroGives, gesture };
}

/** The opening tutorial: the hero shakes the tutor's hand, then the first porter hands him a bundle. */
export function introHandoff(sim: Sim, key: string): HandoffSpec | null {
  const intro = sim.intro;
  if (!intro) return null;
  if (intro.step === 2) {
    const tutor = personKey(intro.tu);
    return key === HERO_KEY || key === tutor ? handshake(key, tutor, intro.t - 3.2) : null;
  }
  if (intro.step === 5 && intro.porters.length > 0 && intro.t >= 1.2 && intro.t <= 3) {
    const porter = personKey(intro.porters[0]);
    if (key !== HERO_KEY && key !== porter) return null;
    return pass(key, porter, (intro.t - 1.2) / 1.8, 'bundle', false);
  }
  return null;
}

/** The staged investor visit: handshake, an envelope given, and a contract held out but never taken. */
export function angelHandoff(sim: Sim, key: string): HandoffSpec | null {
  const visit = sim.angelVisit;
  if (!visit) return null;
  const visitor = personKey(visit.personId);
  if (key !== HERO_KEY && key !== visitor) return null;
  switch (visit.phase) {
    case 'handshake':
      return handshake(key, visitor, visit.t - 0.2);
    case 'give':
      return visit.t < GIVE_SECONDS ? pass(key, visitor, visit.t / GIVE_SECONDS, 'envelope', false) : null;
    case 'talk':
      return visit.t > 3.9 ? pass(key, visitor, Math.min(0.5, ((visit.t - 3.9) / 1.2) * 0.5), 'contract', false, true) : null;
    case 'offer':
    case 'away':
      return pass(key, visitor, 0.5, 'contract', false, true);
    default:
      return null;
  }
}

/** A neighbour's offer visit: handshake, then an envelope from the hero or a contract from the visitor. */
export function offerHandoff(sim: Sim, key: string): HandoffSpec | null {
  const visit = sim.offerVisit;
  if (!visit) return null;
  const visitor = personKey(visit.personId);
  if (key !== HERO_KEY && key !== visitor) return null;
  if (visit.phase === 'handshake') return handshake(key, visitor, visit.t);
  if (visit.phase !== 'give' || visit.t >= GIVE_SECONDS) return null;
  const heroGives = sim.offerNow()?.def.give === 'hero';
  return pass(key, visitor, visit.t / GIVE_SECONDS, heroGives ? 'envelope' : 'contract', heroGives);
}

/**
 * Buying at a shop door, as the person's `wait` counts down: the person pays
 * a bill, then the keeper hands over the shop's item (or only gestures
 * without one). `keeperAsks` is false for the person's own view, whose
 * partner is the keeper's door key, and true for the shop front's.
 */
export function purchaseHandoff(person: Person, carried: 'bag' | 'medicine' | null, keeperAsks: boolean): HandoffSpec | null {
  if (person.state !== 'shopping' || person.doorX === null) return null;
  const partner = keeperAsks ? personKey(person.id) : doorAnchorKey(person.doorX);
  const wait = person.wait;
  if (wait <= 2.9 && wait >= 1.9) return { partner, p: 2.9 - wait, item: 'bill', giver: !keeperAsks };
  if (wait <= 1.5 && wait >= 0.3) {
    const p = (1.5 - wait) / 1.2;
    return carried ? { partner, p, item: carried, giver: keeperAsks } : { partner, p, item: null, giver: keeperAsks, gesture: true };
  }
  return null;
}

/** The arm rises over the first 35% of an exchange and drops over the last 30%. */
export function handoffEase(p: number): number {
  const r = Math.max(0, Math.min(1, p / 0.35, (1 - p) / 0.3));
  return r * r * (3 - 2 * r);
}

/** What this figure's hand shows now: the giver's until the middle, the taker's from it; a gesture stays with the giver. */
export function handoffItem(spec: HandoffSpec): HandoffItem | null {
  if (!spec.item) return null;
  if (spec.gesture) return spec.giver ? spec.item : null;
  const giverHolds = spec.p < 0.5;
  return spec.giver === giverHolds ? spec.item : null;
}

const itemScales: Record<HandoffItem, number> = {
  ticket: 0.9,
  bill: 0.9,
  bundle: 0.75,
  bag: 0.8,
  medicine: 0.8,
  envelope: 0.85,
  contract: 0.85,
};

export function handoffTexture(art: ArtBaker, item: HandoffItem | null): { texture: Texture; scale: number } | null {
  if (!item) return null;
  const texture =
    item === 'ticket' ? art.ticket() : item === 'bill' ? art.bill() : item === 'bundle' ? art.ticketBundle() : art.carryItem(item);
  return { texture, scale: itemScales[item] };
}

/** Reaches toward the partner and shows the item; false, posing nothing, without a spec or an anchor. */
export function handoffReach(rig: Rig, art: ArtBaker, spec: HandoffSpec | null, ownKey: string, t: number): boolean {
  if (!spec) return false;
  const own = handAnchors.get(ownKey);
  const partner = handAnchors.get(spec.partner);
  if (!own || !partner) return false;
  const x = (own.x + partner.x) / 2;
  const y = (own.y + partner.y) / 2 + MEET_DROP + (spec.shake ? 5 * Math.sin(14 * t) : 0);
  rig.reach(x, y, 'front', handoffEase(spec.p) * (spec.gesture ? GESTURE_WEIGHT : 1));
  const shown = handoffTexture(art, handoffItem(spec));
  rig.hold(shown?.texture ?? null, shown?.scale);
  return true;
}

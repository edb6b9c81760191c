// Small helpers for the social life's tests: a world whose books agree with
// its cash, standings set directly, and a member of staff at work.

import type { Sim, Worker } from '../../index';
import { newWorld, setHour } from '../../__tests__';
import { lotWorker, STREET_QUEST } from '../../business/__tests__';
import { relationshipTiers, type RelationKind } from '../relations/relations';

/** A world with the street open at that hour and that much cash, received and booked. */
export function socialWorld(coins = 1000, hour = 9, seed?: number): Sim {
  const sim = newWorld(seed);
  sim.questsDone.add(STREET_QUEST);
  sim.reconcileBooks();
  sim.receive('invest', 'Vốn', coins - sim.coins);
  setHour(sim, hour);
  return sim;
}

/** Sets a person's standing: the score and one contact of each kind given. */
export function standing(sim: Sim, id: number, t: number, kinds: RelationKind[] = ['buy'], last = sim.day): void {
  const r = sim.soc.ensure(id, last);
  r.t = t;
  r.last = last;
  for (const kind of kinds) r.k[kind] = 1;
}

/** A worker of lot 0 at work, carrying a resident's identity. */
export function staffAtWork(sim: Sim, over: Partial<Worker> = {}): Worker {
  const worker = lotWorker({ rid: 7, x: sim.hero.x + 100, ...over });
  sim.workers.push(worker);
  return worker;
}

const TIER_KINDS: RelationKind[] = ['buy', 'talk', 'help', 'favor'];

/** Puts a person at that tier: the tier's least score and as many contact kinds as it needs. */
export function atTier(sim: Sim, id: number, tier: number): void {
  const row = relationshipTiers[tier];
  standing(sim, id, row.score, TIER_KINDS.slice(0, Math.max(1, row.kinds)));
}

/** The first n adult residents, by id. */
export function adults(sim: Sim, n: number, from = 0): number[] {
  return sim.residents.filter((r) => r.age === 'adult').slice(from, from + n).map((r) => r.id);
}

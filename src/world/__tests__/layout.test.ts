// The world, its lots, its people and its vehicles keep the layout they were made
// with: no step adds or deletes a field of its own. The engine keeps such
// objects in its fast layout and their property caches small; a field added
// later to the world object would turn it into a slow dictionary.

import { describe, expect, it } from 'vitest';
import { widenFields } from '../core/layout';
import type { Sim } from '../index';
import { newBike, newWorld, plainLook, STEP, WHOLE_DAYS } from './worldFixture';

function fields(record: object): string {
  return Object.getOwnPropertyNames(record).join(',');
}

/** A world with a stall and its staff, as a player would have it on the first day. */
function playedWorld(): Sim {
  const sim = newWorld();
  sim.viewLeft = 400;
  sim.viewRight = 1480;
  sim.questsDone.add('veso.man1');
  sim.receive('invest', 'Vốn mồi', 3000);
  sim.buildStall(0, 'xoi');
  return sim;
}

describe('one layout', () => {
  it('a world, its hero, its lots, its workers, its people and its vehicles keep the fields they were made with through a whole day', () => {
    const sim = playedWorld();
    const world = fields(sim);
    const hero = fields(sim.hero);
    let worker: string | null = null;
    const lotFields = fields(sim.slots[0]);
    const rider = sim.newPerson('passer', null, plainLook, 0, 0, 1);
    const person = fields(rider);
    const vehicle = fields(newBike(sim, rider));
    const hourSteps = Math.round(sim.secondsPerHour / STEP);
    const changed = new Set<string>();
    for (let step = 0; sim.day === 1 && sim.phase !== 'summary'; step++) {
      sim.update(STEP);
      const lot = sim.slots[0];
      if (lot.stallId && !lot.setup && lot.staff === 0 && sim.phase === 'open') sim.setStaff(0, 2);
      if (step % hourSteps !== 0) continue;
      if (fields(sim) !== world) changed.add('world');
      if (fields(sim.hero) !== hero) changed.add('hero');
      for (const w of sim.workers) {
        worker ??= fields(w);
        if (fields(w) !== worker) changed.add(`worker ${w.id}`);
      }
      for (const s of sim.slots) if (fields(s) !== lotFields) changed.add(`lot ${s.index}`);
      for (const p of sim.people) if (fields(p) !== person) changed.add(`person ${p.kind} ${p.state}`);
      for (const v of sim.vehicles) if (fields(v) !== vehicle) changed.add(`vehicle ${v.defId}`);
    }
    expect(sim.phase).toBe('summary');
    expect(worker).not.toBeNull();
    expect([...changed]).toEqual([]);
  }, WHOLE_DAYS);
});

describe('widened fields', () => {
  it('keep every value as it was', () => {
    const act = () => 1;
    const shared = { n: 2 };
    const record = { whole: 3, fraction: 0.25, negativeZero: -0, none: null, unset: undefined, text: 'a', flag: false, act, shared };
    const before = { ...record };
    widenFields(record);
    expect(record).toEqual(before);
    expect(Object.is(record.negativeZero, -0)).toBe(true);
    expect(record.act).toBe(act);
    expect(record.shared).toBe(shared);
  });
});

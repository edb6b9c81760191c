import { describe, expect, it, vi } from 'vitest';
import type { Person, Sim } from '../../index';
import type { RandomEventType } from '../streetEvents';
import { smallSceneCast } from '../small/castHolders';
import { REP_MAX } from '../../business/reputation';
import { openStall, putPerson, putVehicle, STEP, streetAt } from './sceneFixture';
import { putRider } from '../../streetLife/__tests__/streetFixture';

function walker(sim: Sim, x: number, over: Partial<Person> = {}): Person {
  return putPerson(sim, 'passer', { x, y: sim.config.walkY, body: 'adult', fade: 1, state: 'walking', dir: 1, ...over });
}

/** A street at the hour with the view on the first lots and a shop open in it. */
function street(h = 10.5): Sim {
  const sim = streetAt(h);
  const shop = sim.houses().find((house) => house.use !== 'home' && sim.shopServing(house));
  if (shop) {
    sim.viewLeft = shop.door - 540;
    sim.viewRight = shop.door + 540;
  }
  return sim;
}

/** Steps the whole world until the event slot is empty; the seconds it took. */
function untilEnded(sim: Sim, limit: number): number {
  let e = 0;
  while (sim.ev && e < limit) {
    sim.update(STEP);
    e += STEP;
  }
  return e;
}

function strayCast(sim: Sim): Person[] {
  const held = new Set(smallSceneCast(sim));
  return sim.people.filter((p) => p.state !== 'gone' && p.cast === 'event' && !held.has(p.id));
}

describe('random street events', () => {
  const setUps: Record<RandomEventType, (sim: Sim) => void> = {
    snatch: (sim) => walker(sim, (sim.viewLeft + sim.viewRight) / 2),
    stall: (sim) => {
      const v = putVehicle(sim, 'xemay', { x: sim.viewRight + 300, dir: -1 });
      putRider(sim, 'passer', v, { body: 'adult', fade: 1 });
      walker(sim, sim.hero.x + 200);
    },
    lion: () => {},
    wedding: (sim) => {
      const house = sim.houses(0, sim.reachX).find((h) => h.homeDoor !== null && !sim.houseRented(h))!;
      sim.viewLeft = house.homeDoor! - 540;
      sim.viewRight = house.homeDoor! + 540;
    },
    tiktok: (sim) => {
      const slot = openStall(sim, 0, 'banhmi', { stock: 40 });
      sim.viewLeft = sim.counterX(slot) - 540;
      sim.viewRight = sim.counterX(slot) + 540;
    },
  };

  it.each(Object.keys(setUps) as RandomEventType[])('%s starts, ends by itself and frees its people and vehicle', (type) => {
    const sim = street();
    setUps[type](sim);
    expect(sim.startEvent(type)).toBe(true);
    const veh = sim.ev!.veh;
    const took = untilEnded(sim, 150);
    expect(took).toBeLessThan(150);
    expect(strayCast(sim).map((p) => p.id)).toEqual([]);
    const v = sim.vehicleById(veh);
    if (v) expect(Boolean(v.scripted) && v.state !== 'gone').toBe(false);
  });

  it('a snatch with nobody to catch the thief ends 7 s after the getaway, the victim comforted', () => {
    const sim = street();
    sim.people = sim.people.filter((p) => p.kind !== 'police' && p.kind !== 'sweeper' && p.uniform === undefined);
    const victim = walker(sim, (sim.viewLeft + sim.viewRight) / 2);
    for (const dx of [120, 160, 200]) walker(sim, victim.x + dx, { dir: -1 });
    sim.startEvent('snatch');
    let afterAt = -1;
    let e = 0;
    const comforts: string[] = [];
    while (sim.ev && e < 60) {
      sim.update(STEP);
      e += STEP;
      if (afterAt < 0 && sim.ev?.phase === 'after') afterAt = e;
      for (const p of sim.people) if (p.sayKey === 'snatch.comfort' && p.sayTimer > 0 && !comforts.includes(String(p.id))) comforts.push(String(p.id));
    }
    expect(afterAt).toBeGreaterThan(0);
    expect(e - afterAt).toBeCloseTo(7, 1);
    expect(comforts.length).toBeGreaterThan(0);
    expect(victim.holding).toBeNull();
  });

  it('sends the sweeper for about four in five of the catches tried when she is near', () => {
    let sweeper = 0;
    let tried = 0;
    for (let seed = 1; seed <= 150; seed++) {
      const sim = streetAt(10, seed);
      sim.people = [];
      sim.vehicles = [];
      const victim = walker(sim, 900);
      putPerson(sim, 'sweeper', { x: 1100, y: sim.config.walkY, state: 'sweeping', fade: 1 });
      putPerson(sim, 'police', { x: 1400, y: sim.config.walkY, state: 'walking', fade: 1, body: 'adult' });
      sim.startEvent('snatch');
      const bike = sim.vehicleById(sim.ev!.veh)!;
      bike.x = victim.x - 10;
      for (let i = 0; i < 40 && sim.ev; i++) {
        sim.elapsed += STEP;
        sim.ev.t += STEP;
        sim.updateStreetEvent(STEP);
      }
      const ev = sim.ev;
      if (!ev?.tried || ev.officer === undefined) continue;
      tried += 1;
      if (sim.personById(ev.officer)?.kind === 'sweeper') sweeper += 1;
    }
    expect(tried).toBeGreaterThan(20);
    expect(sweeper / tried).toBeGreaterThan(0.6);
    expect(sweeper / tried).toBeLessThan(0.95);
  });

  it.each([
    ['day 1: never planned', 1, true, false],
    ['day 2: planned', 2, true, true],
  ] as const)('the lion dance on %s', (_name, day, _open, planned) => {
    const sim = street();
    sim.day = day;
    vi.spyOn(sim, 'rand').mockReturnValue(0);
    sim.planEvents();
    expect(sim.evAt.lion >= 0).toBe(planned);
  });

  it('no lion dance without an open shop in view', () => {
    const sim = street();
    const serving = sim.houses().filter((h) => h.use !== 'home' && sim.shopServing(h));
    expect(serving.length).toBeGreaterThan(0);
    vi.spyOn(sim, 'shopServing').mockReturnValue(false);
    expect(sim.startEvent('lion')).toBe(false);
  });

  it('the food reviewer brings three customers to a lot whose queue is full', () => {
    const sim = street(12);
    setUps.tiktok(sim);
    const slot = sim.slots[0];
    vi.spyOn(sim, 'queueFull').mockReturnValue(true);
    const customers = () => sim.people.filter((p) => p.kind === 'stall' && p.slotIndex === 0 && p.state !== 'gone').length;
    sim.startEvent('tiktok');
    const emit = vi.spyOn(sim, 'emit');
    const before = { rep: sim.rep(0), n: customers() };
    for (let e = 0; sim.ev && e < 90; e += STEP) {
      sim.elapsed += STEP;
      sim.ev.t += STEP;
      sim.updateStreetEvent(STEP);
      sim.updatePeople(STEP);
    }
    expect(sim.ev).toBeNull();
    expect(customers() - before.n).toBe(3);
    expect(sim.rep(0)).toBeCloseTo(Math.min(before.rep + 0.3, REP_MAX), 5);
    expect(emit.mock.calls.some(([, verb]) => verb === 'viral')).toBe(true);
    expect(slot.stallId).toBe('banhmi');
  });
});

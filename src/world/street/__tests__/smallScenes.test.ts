import { describe, expect, it, vi } from 'vitest';
import type { Person, Sim } from '../../index';
import { stepBubble } from '../../talk/speak';
import { putPerson, putVehicle, STEP, streetAt } from './sceneFixture';
import { putRider } from '../../streetLife/__tests__/streetFixture';

/** A street at noon with nobody and nothing on it. */
function emptyStreet(h = 12): Sim {
  const sim = streetAt(h);
  sim.people = [];
  sim.vehicles = [];
  return sim;
}

function adult(sim: Sim, x: number, over: Partial<Person> = {}): Person {
  return putPerson(sim, 'passer', { x, y: sim.config.walkY, body: 'adult', fade: 1, state: 'walking', ...over });
}

/** Who said which line, in order. */
function lines(sim: Sim): Array<[number, string]> {
  const said: Array<[number, string]> = [];
  const talk = sim.talk.bind(sim);
  vi.spyOn(sim, 'talk').mockImplementation((who, key, ...rest) => {
    const before = who.sayKey;
    talk(who, key, ...rest);
    if (who.sayKey === key && (before !== key || (who.sayTimer ?? 0) > 0)) said.push([(who as Person).id ?? 0, key]);
  });
  return said;
}

/** Steps one scene, with the bubbles running down, for that long or until done says so. */
function run(sim: Sim, seconds: number, step: (dt: number) => void, done: () => boolean = () => false): number {
  let e = 0;
  while (e < seconds && !done()) {
    e += STEP;
    sim.elapsed += STEP;
    step(STEP);
    for (const p of sim.people) stepBubble(p, STEP);
  }
  return e;
}

describe('a falling air-conditioner unit', () => {
  it.each([
    ['nobody within 240 px: it hits the ground and the people curse', 300, 'ac.curse', 'ac.callHelp'],
    ['a passer-by under it: the people call for help', 100, 'ac.callHelp', 'ac.curse'],
  ] as const)('%s', (_name, dx, heard, never) => {
    const sim = emptyStreet();
    const under = adult(sim, 1000 + dx);
    const others = [adult(sim, 1000 + dx + 30), adult(sim, 1000 + dx + 60)];
    // The second of the crowd cowers: without a victim the one under the unit is the first.
    const cowering = dx < 240 ? others[1] : others[0];
    const victim = sim.acPickVictim(1000, 1);
    expect(victim?.id ?? null).toBe(dx < 240 ? under.id : null);
    sim.acCrash(1000, sim.config.walkY, victim?.id ?? null);
    const scene = sim.acScene!;
    const role = scene.crowd.find((c) => c.id === cowering.id)?.role;
    const said = lines(sim);
    run(sim, 15, (dt) => sim.updateAcScene(dt));
    const cowerSaid = said.filter(([id]) => id === cowering.id).map(([, key]) => key);
    expect(role).toBe('cower');
    expect(cowerSaid).toContain(heard);
    expect(cowerSaid).not.toContain(never);
    expect(sim.acScene).toBeNull();
    expect(sim.people.filter((p) => p.cast)).toEqual([]);
  });

  it('gives the crowd its roles in order of distance and lets the first crowd go when a second unit lands', () => {
    const sim = emptyStreet();
    const near = [40, 80, 120, 160, 200, 240].map((dx) => adult(sim, 1000 + dx));
    sim.acCrash(1000, sim.config.walkY, null);
    expect(sim.acScene!.crowd.map((c) => [c.id, c.role])).toEqual(
      ['flee', 'cower', 'curse', 'flee', 'curse'].map((role, k) => [near[k].id, role]),
    );
    sim.acCrash(3000, sim.config.walkY, null);
    expect(near.slice(0, 5).map((p) => [p.cast, p.state])).toEqual(near.slice(0, 5).map(() => [undefined, 'leaving']));
    expect(sim.acScene!.crowd).toEqual([]);
  });

  it('lets an aimed passer-by go when the unit never lands', () => {
    const sim = emptyStreet();
    const p = adult(sim, 1050);
    expect(sim.acPickVictim(1000, 1)?.id).toBe(p.id);
    run(sim, 10, (dt) => sim.updateAcScene(dt));
    expect([p.cast, sim.acAim]).toEqual([undefined, null]);
  });

  it('has the nearest silent bystander answer', () => {
    const sim = emptyStreet();
    const talking = adult(sim, 1010, { say: 'à', sayTimer: 2 });
    const next = adult(sim, 1100);
    adult(sim, 1700);
    sim.nearbySay(1000, sim.config.walkY, 'ac.reply');
    expect([talking.sayKey, next.sayKey]).toEqual([undefined, 'ac.reply']);
  });
});

describe('a fender-bender', () => {
  /** Two bikes in the near lane, the rear one's nose `road` px behind the front one's tail. */
  function pair(sim: Sim, road: number, over: { dy?: number; pillionFront?: boolean; pillionRear?: boolean } = {}) {
    const front = putVehicle(sim, 'xemay', { x: 1100, dir: 1 });
    const rear = putVehicle(sim, 'xemay', { x: 1100 - front.length - road, dir: 1, y: front.y + (over.dy ?? 0) });
    for (const v of [front, rear]) putRider(sim, 'passer', v, { body: 'adult', fade: 1 });
    if (over.pillionFront) front.pillion = putPerson(sim, 'passer', { mounted: true, state: 'riding' }).id;
    if (over.pillionRear) rear.pillion = putPerson(sim, 'passer', { mounted: true, state: 'riding' }).id;
    return [front, rear];
  }

  it.each([
    ['two bikes in one lane, the rear one close behind', 60, {}, true],
    // Car following keeps a bike at speed this far behind its leader: about 400 px from centre to centre.
    ['a bike following another at its braking distance', 190, {}, true],
    ['no pair within 260 px', 270, {}, false],
    ['the rear one in another lane', 60, { dy: 60 }, false],
    ['a pillion passenger on the front one', 60, { pillionFront: true }, false],
    ['a pillion passenger on the rear one', 60, { pillionRear: true }, false],
  ] as const)('%s: a scene %s', (_name, gap, over, starts) => {
    const sim = emptyStreet();
    const [front, rear] = pair(sim, gap, over);
    sim.fenderTimer = STEP / 2;
    sim.updateFender(STEP);
    expect(sim.fender !== null).toBe(starts);
    expect(sim.fenderTimer).toBeGreaterThanOrEqual(260);
    expect(sim.fenderTimer).toBeLessThanOrEqual(560);
    if (starts) expect([front.scripted, rear.scripted, Math.round(front.x - rear.x)]).toEqual([true, true, Math.round((front.length + rear.length) / 2 + 4)]);
  });

  it.each([
    ['the riders settle', 0.1, false],
    ['a traffic officer settles it', 0.9, true],
  ] as const)('%s; both ride on and nobody stays cast', (_name, r, officer) => {
    const sim = emptyStreet();
    const [front, rear] = pair(sim, 60);
    sim.fenderTimer = STEP / 2;
    sim.updateFender(STEP);
    sim.fender!.agree = r < 0.6;
    const said = lines(sim);
    run(sim, 80, (dt) => sim.updateFender(dt), () => sim.fender === null);
    expect(sim.fender).toBeNull();
    expect(said.map(([, k]) => k).includes('fender.csgt')).toBe(officer);
    expect([front.scripted, rear.scripted]).toEqual([false, false]);
    expect(sim.people.filter((p) => p.cast).map((p) => p.id)).toEqual([]);
    for (const v of [front, rear]) expect(sim.personLive(v.riderId)?.mounted).toBe(true);
  });
});

describe('stray dogs', () => {
  it('with nobody around the dogs are stuck without onlookers and part 9.4 s later without the water', () => {
    const sim = emptyStreet();
    vi.spyOn(sim, 'rand').mockReturnValue(0.1);
    const emit = vi.spyOn(sim, 'emit');
    sim.dogPairTimer = STEP / 2;
    let stuckAt = -1;
    const took = run(sim, 120, (dt) => {
      sim.updateDogPair(dt);
      if (stuckAt < 0 && sim.dogPair?.phase === 'stuck') stuckAt = sim.elapsed;
    }, () => stuckAt >= 0 && sim.dogPair === null);
    expect(took).toBeLessThan(120);
    expect(sim.elapsed - stuckAt).toBeCloseTo(9.4, 1);
    expect(emit.mock.calls.some(([, verb]) => verb === 'dogSplash')).toBe(false);
    const dogs = sim.people.filter((p) => p.species === 'dog');
    expect(dogs.map((d) => [d.cast, d.bolt?.dir])).toEqual([[undefined, -1], [undefined, 1]]);
  });

  it('throws the water once with two onlookers, and frees them', () => {
    const sim = emptyStreet();
    vi.spyOn(sim, 'rand').mockReturnValue(0.1);
    const emit = vi.spyOn(sim, 'emit');
    const watchers = [adult(sim, 800), adult(sim, 1200)];
    sim.dogPairTimer = STEP / 2;
    run(sim, 120, (dt) => sim.updateDogPair(dt), () => sim.dogPair === null && sim.dogPairTimer > 1);
    expect(emit.mock.calls.filter(([, verb]) => verb === 'dogSplash')).toHaveLength(1);
    expect(watchers.map((p) => p.cast)).toEqual([undefined, undefined]);
  });
});

describe("the neighbours' drinking party", () => {
  it.each([
    ['a day whose draw fails has no party, even with the window still open', 0.9, 'thợ hồ', false],
    ['fewer than three working men off the street: no party', 0, 'bán tạp hoá', false],
    ['three or more: the party comes', 0, 'thợ hồ', true],
  ] as const)('%s', (_name, r, job, party) => {
    const sim = emptyStreet(19.5);
    vi.spyOn(sim, 'jobOf').mockReturnValue(job);
    const rand = vi.spyOn(sim, 'rand').mockReturnValue(r);
    sim.updateDrink(STEP);
    expect(sim.drinkDay).toBe(sim.day);
    rand.mockReturnValue(0);
    sim.updateDrink(STEP);
    expect(sim.drink !== null).toBe(party);
    if (party) expect(sim.drink!.ids.length).toBeGreaterThanOrEqual(3);
  });

  it('drops cans, goes home after 75 s and leaves nobody cast', () => {
    const sim = emptyStreet(19.5);
    vi.spyOn(sim, 'jobOf').mockReturnValue('công nhân');
    vi.spyOn(sim, 'rand').mockReturnValue(0.5);
    sim.updateDrink(STEP);
    const party = sim.drink!;
    const litter = sim.litter.length;
    run(sim, 130, (dt) => sim.updateDrink(dt), () => sim.drink === null);
    expect(sim.drink).toBeNull();
    expect(party.trash).toBeGreaterThanOrEqual(14);
    expect(sim.litter.length - litter).toBe(party.trash);
    expect(sim.people.filter((p) => p.cast)).toEqual([]);
  });
});

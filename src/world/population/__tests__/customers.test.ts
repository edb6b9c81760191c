import { describe, expect, it } from 'vitest';
import { customerKinds, goodsCatalog } from '../../../content';
import { priceFactor, queueFactor } from '../population';
import { openStall, putPerson, streetAt, walk } from '../../streetLife/__tests__/streetFixture';

describe('the decision to buy', () => {
  it.each([
    [18, 18, 1],
    [30, 18, 0.52],
    [50, 18, 0.2],
  ])('a %i k dish on a %i k budget weighs %s', (price, budget, factor) => {
    expect(priceFactor(price, budget)).toBeCloseTo(factor, 6);
  });

  it.each([
    [0, 0.9],
    [1, 1.15],
    [2, 1.15],
    [3, 0.95],
    [6, 0.4],
  ])('a queue of %i weighs %s', (queue, factor) => {
    expect(queueFactor(queue)).toBeCloseTo(factor, 6);
  });

  it('a passer-by takes the better lot ahead of it', () => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    openStall(sim, 1, 'caphe', { x: sim.slots[0].x + 300 });
    sim.bumpRep(1, 0.6);
    sim.bumpRep(0, -0.7);
    let chose: number[] = [];
    for (let id = 0; id < 40; id++) {
      const p = putPerson(sim, 'passer', { x: sim.counterX(sim.slots[0]) - 100, y: sim.config.walkY, dir: 1 });
      sim.maybeBecomeCustomer(p);
      chose = [...chose, p.slotIndex];
      // Every trial meets empty queues.
      sim.people.pop();
    }
    const better = chose.filter((i) => i === 1).length;
    const worse = chose.filter((i) => i === 0).length;
    expect(better).toBeGreaterThan(worse);
  });

  it('considers each lot once: a lot it passed up never draws it back', () => {
    const sim = streetAt(12);
    const slot = openStall(sim, 0, 'caphe');
    const p = putPerson(sim, 'passer', { x: sim.counterX(slot) - 100, dir: 1 });
    let turned = sim.maybeBecomeCustomer(p);
    while (turned) {
      Object.assign(p, { kind: 'passer', slotIndex: -1, state: 'walking', eyed: undefined });
      turned = sim.maybeBecomeCustomer(p);
    }
    expect(p.eyed).toContain(0);
    for (let i = 0; i < 50; i++) expect(sim.maybeBecomeCustomer(p)).toBe(false);
  });

  it('nobody decides outside the selling hours, on a vehicle or as a child', () => {
    const sim = streetAt(5.5);
    const slot = openStall(sim, 0, 'caphe');
    const x = sim.counterX(slot) - 100;
    expect(sim.maybeBecomeCustomer(putPerson(sim, 'passer', { x }))).toBe(false);
    sim.clock = sim.config.dayLength / 2;
    expect(sim.maybeBecomeCustomer(putPerson(sim, 'passer', { x, mounted: true }))).toBe(false);
    expect(sim.maybeBecomeCustomer(putPerson(sim, 'passer', { x, body: 'kid' }))).toBe(false);
  });
});

describe('queues', () => {
  it('a lot with 4 + capacity + staff customers queued gets no more customers, unless one is forced', () => {
    const sim = streetAt(12);
    const slot = openStall(sim, 0, 'caphe');
    const limit = sim.config.queueLimit + sim.tierOf(slot).capacity + slot.staff;
    for (let i = 0; i < limit; i++) putPerson(sim, 'stall', { slotIndex: 0, state: 'ordered' });
    expect(sim.queueAt(slot)).toBe(limit);
    expect(sim.spawnStallCustomer(slot)).toBeNull();
    expect(sim.spawnStallCustomer(slot, true)).not.toBeNull();
    const passer = putPerson(sim, 'passer', { x: sim.counterX(slot) - 100, dir: 1 });
    for (let i = 0; i < 20; i++) sim.maybeBecomeCustomer(passer);
    expect(passer.slotIndex).toBe(-1);
  });

  it('a ticket buyer with no free buyer place is not spawned', () => {
    const sim = streetAt(12);
    const goods = goodsCatalog.list()[0];
    for (const dx of [110, -240, -350, 60, -460, 220]) {
      putPerson(sim, 'goods', { goodsId: 'other', stopX: sim.config.standX + dx, state: 'walking' });
    }
    for (let i = 0; i < 20; i++) sim.spawnGoodsBuyer(goods, true);
    // Only buyers by vehicle, who stop at the kerb, can still come.
    expect(sim.people.filter((p) => p.goodsId === goods.id && p.vehicleId === null)).toEqual([]);
  });
});

describe('companions', () => {
  it('a friend walking with a customer who ordered at a serving lot queues there too', () => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    const leader = putPerson(sim, 'stall', { slotIndex: 0, state: 'ordered', dishId: 'caphe.den' });
    const pal = putPerson(sim, 'passer', { state: 'following', followId: leader.id, stopX: 34, pal: leader.id });
    walk(sim, 1 / 60);
    expect(pal).toMatchObject({ kind: 'stall', slotIndex: 0, state: 'toStall', followId: null });
  });

  it('a family brings a child and a dog walker its dog, both following behind', () => {
    const sim = streetAt(12);
    const family = customerKinds.get('giadinh');
    const dogWalker = customerKinds.get('dandi');
    const parent = sim.spawnPerson('passer', family, sim.lookFor(family), 'bo', true, null, 1000);
    const owner = sim.spawnPerson('passer', dogWalker, sim.lookFor(dogWalker), 'bo', false, null, 1000);
    const followers = (leader: typeof parent) => sim.people.filter((p) => p.followId === leader?.id);
    expect(followers(parent).map((p) => [p.body, p.state, p.stopX])).toContainEqual(['kid', 'following', 70]);
    expect(followers(owner).map((p) => [p.species, p.state, p.stopX])).toContainEqual(['dog', 'following', 95]);
  });
});

describe('waiting customers', () => {
  it('take a free place at the counter and order a dish of the menu', () => {
    const sim = streetAt(12);
    const slot = openStall(sim, 0, 'caphe');
    const cx = sim.counterX(slot);
    const first = putPerson(sim, 'stall', { slotIndex: 0, state: 'toStall', x: cx - 300, y: sim.config.standY });
    const second = putPerson(sim, 'stall', { slotIndex: 0, state: 'toStall', x: cx + 300, y: sim.config.standY });
    walk(sim, 5);
    expect([first.standSpot, second.standSpot]).toEqual([0, 1]);
    expect([first.state, second.state]).toEqual(['ordered', 'ordered']);
    expect(['caphe.den', 'caphe.sua']).toContain(first.dishId);
    expect(first.x).toBeCloseTo(cx - 110, 0);
  });

  it('grow impatient and leave in anger when patience runs out, costing the lot a sale and standing', () => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    const left: unknown[] = [];
    sim.bus.on({ subject: 'customer', verb: 'left' }, (e) => left.push(e.data.kind));
    const p = putPerson(sim, 'stall', { slotIndex: 0, state: 'ordered', patience: 10, patienceMax: 10 });
    const neighbour = putPerson(sim, 'stall', { slotIndex: 0, state: 'ordered', patience: 100, patienceMax: 100 });
    walk(sim, 6);
    expect(p).toMatchObject({ complained: true });
    walk(sim, 1.5);
    expect(p.fume).toBe(1);
    walk(sim, 1.5);
    expect(p).toMatchObject({ fume: 2, angry: true, state: 'ordered' });
    walk(sim, 1.2);
    expect(p).toMatchObject({ state: 'leaving', angry: true });
    expect(sim.slotStats(0).lost).toBe(1);
    expect(sim.rep(0)).toBeCloseTo(0.92, 6);
    expect(left).toEqual(['caphe']);
    expect(neighbour.patience).toBeLessThan(100 - 10.5 - 14);
  });
});

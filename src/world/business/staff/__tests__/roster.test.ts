import { describe, expect, it, vi } from 'vitest';
import { fnv1a } from '../../../../shared';
import type { Resident } from '../../../../content';
import type { Sim } from '../../../index';
import { openStall, tradeWorld } from './staffFixture';

function resident(id: number, over: Partial<Resident> = {}): Resident {
  return { id, name: `R${id}`, female: false, age: 'adult', home: null, hair: 'curly', shirt: 0, talkative: 0, grumpy: 0, generous: 0, friends: [], ...over };
}

/** The street's residents for this world only. */
function withTown(sim: Sim, town: Resident[]): void {
  Object.defineProperty(sim, 'residents', { get: () => town });
  vi.spyOn(sim, 'resident').mockImplementation((id) => town[id - 1] ?? null);
}

describe('the roster', () => {
  it('dresses lot staff in the lot’s uniform and sellers in red, and keeps a worker whose post stays', () => {
    const sim = tradeWorld();
    // Without residents the uniform's own head shows.
    withTown(sim, []);
    openStall(sim, 0, 'xoi', 2);
    sim.setStaff(0, 3);
    sim.setGoodsStaff('veso', 2);
    expect(sim.workers.map((w) => [w.id, w.look.pants, w.look.head, w.look.top])).toEqual([
      ['slot-0-0', 0x3f5f86, 'cap', 'apron'],
      ['slot-0-1', 0x4a4440, 'hairLong', 'apron'],
      ['slot-0-2', 0x6b5136, 'cap', 'apron'],
      ['goods-veso-0', 0x2f3b4c, 'hairLong', 'shirt'],
      ['goods-veso-1', 0x2f3b4c, 'hair', 'shirt'],
    ]);
    expect(sim.workers[0].look.accent).toBe(0xe0b354);
    const first = sim.workers[0];
    sim.setStaff(0, 2);
    expect(sim.workers[0]).toBe(first);
  });

  it('brings new staff in from off screen during the day, and puts them at their posts otherwise', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi');
    sim.setStaff(0, 1);
    const [arriving] = sim.workers;
    expect(arriving.shift).toBe('arriving');
    expect(arriving.y).toBe(sim.config.walkY);
    expect(arriving.x < sim.viewLeft || arriving.x > sim.viewRight).toBe(true);
    sim.phase = 'summary';
    sim.setStaff(0, 2);
    expect(sim.workers[1]).toMatchObject({ shift: 'off', ...sim.workerHome(sim.workers[1]) });
    expect(sim.workers[1].hunger).toBeGreaterThanOrEqual(0);
    expect(sim.workers[1].hunger).toBeLessThan(0.4);
  });

  it.each([
    [0, 0],
    [1, -70],
    [2, 70],
    [3, -140],
    [4, 140],
  ])('puts worker %i of a lot %ipx from the counter', (index, offset) => {
    const sim = tradeWorld();
    openStall(sim, 0, 'banhmi', 3);
    sim.setStaff(0, 5);
    const home = sim.workerHome(sim.workers[index]);
    expect(home).toEqual({ x: sim.counterX(sim.slots[0]) + offset, y: sim.config.stallY - 14 });
  });

  it('lines ticket sellers up beside a small stand and at the agency’s door once it grows', () => {
    const sim = tradeWorld();
    sim.setGoodsStaff('veso', 2);
    const { standX, stallY, cornerDoor } = sim.config;
    expect(sim.workers.map((w) => sim.workerHome(w))).toEqual([
      { x: standX + 110, y: stallY + 16 },
      { x: standX + 180, y: stallY + 16 },
    ]);
    sim.goodsLevels.set('veso', 2);
    expect(sim.workerHome(sim.workers[1])).toEqual({ x: cornerDoor + 95 - 70, y: stallY - 14 });
  });

  it('takes the resident named for the post, else an adult picked by the post’s id', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi');
    const town = [resident(1), resident(2, { age: 'kid' }), resident(3, { hair: 'bun' }), resident(4)];
    withTown(sim, town);
    sim.staffRids['slot-0-1'] = 2;
    sim.setStaff(0, 2);
    const adults = [town[0], town[2], town[3]];
    const picked = adults[fnv1a('slot-0-0') % adults.length];
    expect(sim.workers.map((w) => [w.name, w.rid])).toEqual([
      [picked.name, picked.id],
      ['R2', 2],
    ]);
    // The cap stays on; otherwise the resident's own hair shows.
    expect(sim.workers.map((w) => w.look.head)).toEqual(['cap', 'curly']);
  });

  it('lets a cut worker’s customer wait again for someone else', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi');
    sim.setStaff(0, 1);
    const customer = sim.newPerson('stall', null, sim.workers[0].look, 900, 1300, 1);
    customer.state = 'served';
    sim.people.push(customer);
    sim.workers[0].servingId = customer.id;
    sim.setStaff(0, 0);
    expect(customer.state).toBe('ordered');
  });
});

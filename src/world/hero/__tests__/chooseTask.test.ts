import { describe, expect, it, vi } from 'vitest';
import type { HeroTask } from '../../records';
import type { Sim } from '../../index';
import { deliveringSupplier, heroWorld, holding, stallWithCustomer, waving } from './heroFixture';

type Situation = (sim: Sim) => HeroTask | null;

const hx = (sim: Sim) => sim.hero.x;

describe('the hero’s choice of task', () => {
  it.each<[string, Situation]>([
    ['a delivery to take comes first', (sim) => {
      holding(sim, 5);
      waving(sim, hx(sim) + 100, 0.9);
      return { kind: 'receive', personId: deliveringSupplier(sim).id };
    }],
    ['tickets to order come next', (sim) => {
      vi.mocked(sim.needsReorder).mockReturnValue(true);
      holding(sim, 5);
      waving(sim, hx(sim) + 100, 0.9);
      return { kind: 'call', goodsId: 'veso' };
    }],
    ['a waving buyer and an empty hand send the hero to the cabinet', (sim) => {
      holding(sim, 0);
      waving(sim, hx(sim) + 100);
      return { kind: 'refill', goodsId: 'veso' };
    }],
    ['of two buyers equally impatient the nearer is served first', (sim) => {
      holding(sim, 5);
      waving(sim, hx(sim) + 600, 0.5);
      return { kind: 'sell', personId: waving(sim, hx(sim) - 200, 0.5).id };
    }],
    ['a much more impatient buyer is worth a longer walk', (sim) => {
      holding(sim, 5);
      waving(sim, hx(sim) + 50, 0.1);
      return { kind: 'sell', personId: waving(sim, hx(sim) + 1200, 0.9).id };
    }],
    ['a lot’s waiting customer outranks an equally impatient buyer', (sim) => {
      holding(sim, 5);
      waving(sim, sim.slots[0].x, 0.3);
      stallWithCustomer(sim, 0.3);
      return { kind: 'stall', slot: 0 };
    }],
    ['a lot with a table too many out has it stowed', (sim) => {
      holding(sim, 8);
      const slot = sim.slots[0];
      slot.stallId = 'banhmi';
      slot.tablesOut = sim.tableCount(slot) + 1;
      return { kind: 'table', slot: 0, in: true };
    }],
    ['a hand below half its carry is topped up', (sim) => {
      holding(sim, 5);
      return { kind: 'refill', goodsId: 'veso' };
    }],
    ['nothing to do away from home sends the hero home', (sim) => {
      holding(sim, 8);
      sim.hero.x += 300;
      return { kind: 'home' };
    }],
    ['nothing to do at home is no task', (sim) => {
      holding(sim, 8);
      return null;
    }],
  ])('%s', (_label, situation) => {
    const sim = heroWorld();
    const expected = situation(sim);
    expect(sim.chooseTask()).toEqual(expected);
  });

  it('tickets out of reach are announced once, and again only after they were reachable', () => {
    const sim = heroWorld();
    vi.mocked(sim.creditQty).mockReturnValue(4);
    sim.stock.set('veso', 0);
    holding(sim, 0);
    sim.chooseTask();
    expect(sim.hero.say).toBe('Hết vé mà nợ đại lý chạm 3000k — trả bớt nợ mới gọi vé được!');
    expect(sim.hero.sayTimer).toBe(3);
    expect(sim.reorderBlocked).toBe(true);
    sim.hero.say = null;
    sim.chooseTask();
    expect(sim.hero.say).toBeNull();
    vi.mocked(sim.creditQty).mockReturnValue(50);
    sim.chooseTask();
    expect(sim.reorderBlocked).toBe(false);
    vi.mocked(sim.creditQty).mockReturnValue(0);
    sim.phase = 'summary';
    sim.chooseTask();
    expect([sim.hero.say, sim.reorderBlocked]).toEqual([null, false]);
  });
});

describe('where a task is done and whether it still holds', () => {
  it('a sale stands 85 px beside a walker on the hero’s side, 130 px off a rider', () => {
    const sim = heroWorld();
    const walker = waving(sim, hx(sim) + 400);
    const rider = waving(sim, hx(sim) - 400);
    rider.mounted = true;
    expect(sim.taskSpot({ kind: 'sell', personId: walker.id })).toEqual({ x: walker.x - 85, y: walker.y - 10 });
    expect(sim.taskSpot({ kind: 'sell', personId: rider.id })).toEqual({ x: rider.x + 130, y: sim.config.parkY - 100 });
    expect(sim.taskSpot({ kind: 'sell', personId: 999 })).toBeNull();
  });

  it.each<[string, boolean, (sim: Sim) => HeroTask]>([
    ['a sale to a buyer still waving, tickets in hand', true, (sim) => (holding(sim, 2), { kind: 'sell', personId: waving(sim, 900).id })],
    ['a sale with an empty hand', false, (sim) => (holding(sim, 0), { kind: 'sell', personId: waving(sim, 900).id })],
    ['a sale to a buyer who left', false, (sim) => {
      holding(sim, 2);
      const buyer = waving(sim, 900);
      buyer.state = 'leaving';
      return { kind: 'sell', personId: buyer.id };
    }],
    ['a refill from an empty cabinet', false, (sim) => (sim.stock.set('veso', 0), { kind: 'refill', goodsId: 'veso' })],
    ['a delivery already taken', false, (sim) => {
      const supplier = deliveringSupplier(sim);
      supplier.state = 'back';
      return { kind: 'receive', personId: supplier.id };
    }],
    ['a stall task at a lot without a stall', false, () => ({ kind: 'stall', slot: 1 })],
  ])('%s holds: %s', (_label, valid, arrange) => {
    const sim = heroWorld();
    expect(sim.taskValid(arrange(sim))).toBe(valid);
  });
});

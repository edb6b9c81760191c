import { describe, expect, it, vi } from 'vitest';
import type { PendingOrder } from '../../index';
import { STEP } from '../../__tests__';
import { openStall, tradeWorld } from './tradeFixture';

const ticketOrder = (eta = 4): PendingOrder => ({ goodsId: 'veso', qty: 100, eta, dispatched: false, cost: 690 });
const supplyOrder = (eta = 4): PendingOrder => ({ goodsId: '', slot: 0, qty: 20, eta, dispatched: false, cost: 195, unpaid: true });

describe('dispatchSupplier', () => {
  it('sends the agent’s rider down the far lane to park by the corner', () => {
    const sim = tradeWorld();
    const order = ticketOrder();
    sim.pending = [order];
    const meet = vi.spyOn(sim, 'meetSpecial');
    expect(sim.dispatchSupplier(order)).toBe(true);
    const [rider] = sim.people;
    const [bike] = sim.vehicles;
    expect(rider).toMatchObject({
      kind: 'supplier', name: 'Hai', goodsId: 'veso', qty: 100, state: 'riding', mounted: true, patience: 999,
      vehicleId: bike.id, stopX: bike.targetX,
    });
    expect(bike).toMatchObject({ defId: 'xedaily', dir: -1, y: sim.config.laneFarY, riderId: rider.id, state: 'moving' });
    expect(bike.x).toBeGreaterThan(sim.viewRight);
    expect(order.dispatched).toBe(true);
    expect(meet).toHaveBeenCalledWith(9004, 'buy', 2);
    expect(sim.count('goods/dispatched/veso')).toBe(1);
  });

  it.each<[string, number, number | null]>([
    ['waits while no kerb place is free', 0, null],
    ['parks at its spot regardless once 3 s overdue', -3.1, 825],
  ])('with no kerb place free %s', (_name, eta, target) => {
    const sim = tradeWorld();
    vi.spyOn(sim, 'parkSpot').mockReturnValue(null);
    const order = ticketOrder(eta);
    expect(sim.dispatchSupplier(order)).toBe(target !== null);
    expect(sim.vehicles.map((v) => v.targetX)).toEqual(target === null ? [] : [target]);
  });

  it('sends the goods tricycle to the lot with the bill to collect', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi');
    vi.spyOn(sim, 'parkSpot').mockReturnValue(null);
    const order = supplyOrder(-6.5);
    expect(sim.dispatchSupplier(order)).toBe(true);
    expect(sim.people[0]).toMatchObject({ kind: 'supplier', slotIndex: 0, qty: 20, bill: 195 });
    expect(sim.vehicles[0]).toMatchObject({ defId: 'xebagac', targetX: sim.counterX(sim.slots[0]) + 60 });
  });

  it('drops an ingredient order for a lot that lost its stall', () => {
    const sim = tradeWorld();
    const order = supplyOrder();
    sim.pending = [order];
    expect(sim.dispatchSupplier(order)).toBe(false);
    expect(sim.pending).toEqual([]);
  });

  it('is called by the update step once an order is 4 s away', () => {
    const sim = tradeWorld();
    sim.pending = [ticketOrder(4.01)];
    sim.update(STEP);
    expect(sim.pending[0].dispatched).toBe(true);
    // The agent's own motorbike, whatever the traffic brought in the same step.
    expect(sim.vehicles.filter((v) => v.defId === 'xedaily')).toHaveLength(1);
  });
});

describe('the garbage truck', () => {
  it('comes for a full bin in view, one truck at a time', () => {
    const sim = tradeWorld();
    sim.ensureBins();
    const bin = sim.bins[0];
    bin.fill = 0.8;
    const park = vi.spyOn(sim, 'parkSpot').mockReturnValue(1060);
    sim.maybeGarbageTruck();
    sim.maybeGarbageTruck();
    expect(sim.vehicles).toHaveLength(1);
    expect(park).toHaveBeenCalledWith(bin.x + 80, 420, sim.offscreenX(1, bin.x));
    expect(sim.vehicles[0]).toMatchObject({ defId: 'xerac', model: 'garbage', dir: -1, targetX: 1060 });
    expect(sim.people[0]).toMatchObject({ kind: 'supplier', slotIndex: -2, qty: bin.id, state: 'riding' });
    expect(sim.garbageTruck).toBe(sim.vehicles[0].id);
  });

  it('leaves bins below three quarters alone', () => {
    const sim = tradeWorld();
    sim.ensureBins();
    for (const bin of sim.bins) bin.fill = 0.74;
    sim.maybeGarbageTruck();
    expect(sim.vehicles).toEqual([]);
  });
});

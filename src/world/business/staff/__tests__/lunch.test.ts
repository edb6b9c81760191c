import { describe, expect, it, vi } from 'vitest';
import type { Sim } from '../../../index';
import { bookProblems, openStall, stepUntil, tradeWorld } from './staffFixture';

const LONG = 60_000;

/** Two stalls side by side at noon, their tables out, lot 0 with two workers at their posts; no shop serves. */
function noon(): Sim {
  const sim = tradeWorld(5000, 12);
  openStall(sim, 0, 'xoi', 1, 30);
  openStall(sim, 1, 'nuocmia', 1, 30);
  for (const slot of sim.slots.slice(0, 2)) slot.tablesOut = sim.tableCount(slot);
  vi.spyOn(sim, 'shopServing').mockReturnValue(false);
  sim.setStaff(0, 2);
  for (const w of sim.workers) Object.assign(w, { shift: 'working', ...sim.workerHome(w) });
  sim.hero.hunger = 0;
  return sim;
}

describe('lunch breaks', () => {
  it('a worker eats at the next stall, which books it as that stall’s sale, one worker away at a time', () => {
    const sim = noon();
    const [first, second] = sim.workers;
    first.name = 'Lan';
    first.hunger = 1.2;
    second.hunger = 1.5;
    const stock = sim.slots[1].stock;
    let bothAway = false;
    stepUntil(
      sim,
      () => sim.ledger.some((e) => e.by === 'Lan' && e.key === 'stall.1'),
      30,
      () => (bothAway ||= Boolean(first.brk && second.brk)),
    );
    const sale = sim.ledger.find((e) => e.by === 'Lan' && e.key === 'stall.1');
    expect(sale).toMatchObject({ kind: 'thu', dr: '111', cr: '511' });
    expect(sale?.text).toMatch(/^Nhân viên Lan mua /);
    expect(sim.slots[1].stock).toBe(stock - 1);
    expect(first.snack).toBeTruthy();
    stepUntil(sim, () => !first.brk, 30, () => (bothAway ||= Boolean(first.brk && second.brk)));
    expect(first.hunger).toBeLessThan(0.1);
    expect(bothAway).toBe(false);
    expect(bookProblems(sim)).toEqual([]);
  }, LONG);

  it('the hero eats at his own manned stall from its stock without booking a sale', () => {
    const sim = noon();
    sim.hero.hunger = 1.2;
    const stock = sim.slots[0].stock + sim.slots[1].stock;
    const sales = () => sim.ledger.filter((e) => e.key.startsWith('stall.')).length;
    const before = sales();
    stepUntil(sim, () => (sim.hero.brk as { phase?: string } | null)?.phase === 'eat', 40);
    expect(sim.hero.brk).toMatchObject({ phase: 'eat', slot: 0 });
    expect(sim.slots[0].stock + sim.slots[1].stock).toBe(stock - 1);
    expect(sales()).toBe(before);
  }, LONG);
});

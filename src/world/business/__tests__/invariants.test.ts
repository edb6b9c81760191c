import { describe, expect, it, vi } from 'vitest';
import { goodsCatalog } from '../../../content';
import { Sim, type JournalEntry, type Person, type Worker } from '../../index';
import { setHour, STEP, WHOLE_DAYS } from '../../__tests__';
import type { OwedDue } from '../handover';
import { watchBooks } from './bookWatch';
import { lotWorker, person, STREET_QUEST, tradeWorld } from './tradeFixture';

// Sixty scripted days of trade: tickets sold by the hero and a seller, bundles to street
// sellers, deliveries on credit and repayments, a stall built, supplied on credit and
// upgraded, dishes served, the draw and its winners. After every batch of trade the books
// must agree with the world without a single correction.

const DAYS = 60;

function buyer(sim: Sim, over: Partial<Person> = {}): Person {
  return person(sim, 'goods', { goodsId: 'veso', state: 'buying', patience: 20, patienceMax: 30, tipRate: 0.3, ...over });
}

function sellTickets(sim: Sim, count: number): void {
  for (let i = 0; i < count && sim.totalStock('veso') > 0; i++) {
    const hand = sim.hero.carried.get('veso') ?? 0;
    const stand = sim.stock.get('veso') ?? 0;
    const take = Math.min(12 - hand, stand);
    sim.stock.set('veso', stand - take);
    sim.hero.carried.set('veso', hand + take);
    sim.completeSale(buyer(sim), i % 3 !== 0);
  }
}

/** The agent's rider comes and the tickets are received. */
function deliverTickets(sim: Sim): void {
  for (const order of sim.pending.filter((o) => o.goodsId)) {
    sim.receiveDelivery(person(sim, 'supplier', { goodsId: order.goodsId, qty: order.qty, x: 820 }));
  }
}

/** The tricycle unloads at the lot and the bill is collected. */
function deliverIngredients(sim: Sim): void {
  for (const order of sim.pending.filter((o) => !o.goodsId)) {
    const slot = sim.slots[order.slot ?? -1];
    slot.stock = Math.min(sim.stockCap(slot), slot.stock + order.qty);
    sim.pending = sim.pending.filter((o) => o !== order);
    sim.collectSupplyBill(slot.index, order.cost);
  }
}

function serveDishes(sim: Sim, count: number, server: Worker): void {
  const slot = sim.slots[0];
  for (let i = 0; i < count && slot.stock > 0; i++) {
    const dishes = ['xoi.xeo', 'xoi.ga', 'xoi.ruoc'].slice(0, slot.tier > 1 ? 3 : 2);
    person(sim, 'stall', {
      slotIndex: 0, state: 'ordered', dishId: dishes[i % dishes.length], patience: 25, patienceMax: 30, tipRate: 0.2,
    });
    for (let t = 0; t < 30; t += 0.25) {
      if (i % 4 === 3) {
        sim.workerServeStall(server, slot, 0.25, 1, true);
        if (!server.work) break;
      } else if (!sim.serveStall(slot, 0.25, 1, true)) break;
    }
  }
}

function openTheLot(sim: Sim): void {
  const slot = sim.slots[0];
  sim.paySetup(slot);
  sim.forceOpen(slot);
  if (slot.setup) {
    slot.setup = null;
  }
}

describe('sixty days of trade', () => {
  it('keep the books equal to the world, closed every day and every thirty', () => {
    const veso = goodsCatalog.get('veso');
    const sim = tradeWorld(20, 6);
    sim.questsDone.delete(STREET_QUEST);
    // Rent, taxes, inspections and takeovers have runs of their own; left in, an unpaid tax
    // or rent would end this one before the trade has had its sixty days.
    for (const quiet of ['taxPeriod', 'inspectDay', 'takeoverDay'] as const) vi.spyOn(sim, quiet).mockImplementation(() => {});
    vi.spyOn(sim, 'leaseDay').mockReturnValue(null);
    const journal: JournalEntry[] = [];
    sim.journalHook = (_gid, entry) => journal.push({ ...entry });
    const server = lotWorker();
    const { problems, check, closeDay } = watchBooks(sim, () => (sim.owes as OwedDue[]).reduce((sum, d) => sum + d.amount, 0));

    // As the boot code does for a new game.
    sim.seedArchive();
    sim.reconcileBooks();
    for (let day = 1; day <= DAYS; day++) {
      setHour(sim, 6.5);
      for (let i = 0; i < 60; i++) sim.update(STEP);
      check('after the morning steps');

      if (day === 1) {
        sim.questsDone.add(STREET_QUEST);
        sim.coins += 300;
        sim.book('thu', 'invest', 'Nhà đầu tư rót vốn · Vốn mồi khởi nghiệp', 300);
        expect(sim.buildStall(0, 'xoi')).toBeNull();
        sim.coins -= 200;
        sim.book('chi', 'story', 'Chi tiêu', 200);
        openTheLot(sim);
        check('after the build paid partly on debt');
      }
      if (day === 12) {
        expect(sim.upgradeStall(0)).toBeNull();
        openTheLot(sim);
      }
      if (day === 20) sim.upgradeGoods('veso');
      if (day === 25) sim.buyTable(0);

      setHour(sim, 8 + (day % 4));
      sellTickets(sim, 30 + (day % 5) * 8);
      if (day % 7 === 0) sim.completeSale(buyer(sim, { bulk: 40, tipRate: 0 }), true);
      if (sim.needsReorder(veso)) sim.orderGoods('veso');
      deliverTickets(sim);
      check('after the ticket trade');

      if (sim.needsSupply(sim.slots[0])) sim.orderSupply(0, sim.supplyFill);
      if (day % 20 === 4) {
        // Cash spent while the tricycle is on its way: the bill is partly owed.
        sim.orderSupply(0);
        const spent = Math.max(0, Math.floor(sim.coins) - 10);
        sim.coins -= spent;
        sim.book('chi', 'story', 'Chi tiêu', spent);
      }
      deliverIngredients(sim);
      serveDishes(sim, 6 + (day % 3) * 3, server);
      sim.paySupplyDebt();
      check('after serving');

      if (day % 5 === 2) {
        // A late batch is a small one, at a cost with a fraction of a thousand.
        setHour(sim, 15);
        sellTickets(sim, 20);
        sim.orderGoods('veso');
        deliverTickets(sim);
      }
      if (day % 2 === 0 && sim.agentDebt > 0) sim.payAgent(Math.min(sim.agentDebt, sim.coins * 0.9));
      setHour(sim, 16.3);
      sim.drawLottery();
      for (const winner of sim.lottery.winners.splice(0)) {
        sim.coins += winner.reward;
        sim.book('thu', 'veso.win', `Khách đổi vé trúng ${winner.prize}: phí đổi + lì xì`, winner.reward);
      }
      setHour(sim, 17);
      sim.expireGoods(veso);
      deliverTickets(sim);
      check('after the draw');

      closeDay();
      if (day < DAYS) sim.startDay();
      expect(sim.gameOver).toBeNull();
    }

    expect(problems).toEqual([]);
    expect(journal.filter((e) => e.key === 'reconcile' && !e.text.startsWith('Số dư đầu kỳ'))).toEqual([]);
    expect(journal.every((e) => e.amount > 0 && e.dr !== e.cr && e.cash >= 0)).toBe(true);
    expect(sim.books.periods?.map((p) => [p.k, p.from, p.to])).toEqual([
      [1, 1, 30],
      [2, 31, 60],
    ]);
    expect(sim.books.days).toHaveLength(30);
    // The run went through the paths it is meant to test.
    const seen = new Set(journal.map((e) => `${e.kind} ${e.key}`));
    expect([...seen]).toEqual(
      expect.arrayContaining([
        'dc veso.pay', 'no supply.bill', 'tra supply.bill', 'thu veso.bulk', 'thu veso.refund', 'thu veso.bonus',
        'dc close.vat', 'dc close.dep', 'dc close.cogs', 'dc stall.0', 'thu stall.0', 'chi stall.0',
      ]),
    );
  }, WHOLE_DAYS);
});

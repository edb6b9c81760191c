import { describe, expect, it, vi } from 'vitest';
import { Sim, type JournalEntry, type Person, type PersonKind } from '../../../index';
import { watchBooks } from '../../__tests__';
import { putPerson, WHOLE_DAYS } from '../../../__tests__';
import { neighbourShop, obligationWorld, relations, setHour, STEP } from './fixture';

// Ninety scripted days of a business that meets its obligations: a stall on a
// lot and the ticket stand pay rent (the stand's once late and collected by
// the landlord), a neighbour's shop is taken over, the inspectors fine it twice
// before the course is taken, and the taxes of two periods are paid. After
// every day's close the books must agree with the world without a correction,
// and the other payables must be the debts the world holds.

const DAYS = 90;
const STALL = 'xoi';

/** Someone on the walking line in front of the first lots. */
function someone(sim: Sim, kind: PersonKind, over: Partial<Person>): Person {
  return putPerson(sim, kind, { x: 900, ...over });
}

/** The day's ticket trade: a street seller buys what the stand holds, the agent restocks on credit and is paid. */
function ticketTrade(sim: Sim): void {
  const stock = sim.totalStock('veso');
  if (stock >= 10) sim.completeSale(someone(sim, 'goods', { goodsId: 'veso', bulk: stock, state: 'buying' }), false);
  if (sim.orderGoods('veso') === null) {
    for (const order of sim.pending.filter((o) => o.goodsId)) {
      sim.receiveDelivery(someone(sim, 'supplier', { goodsId: order.goodsId, qty: order.qty }));
    }
  }
  sim.payAgent(sim.agentDebt);
}

/** The day's dishes at a lot: portions sold at twice their cost, the stock topped up on delivery. */
function dishTrade(sim: Sim, lot: number, portions: number): void {
  const slot = sim.slots[lot];
  if (!slot?.stallId || slot.setup) return;
  const sold = Math.min(portions, slot.stock);
  slot.stock -= sold;
  const amount = Math.round(sold * sim.avgCost(slot) * 2);
  sim.coins += amount;
  sim.book('thu', `stall.${lot}`, 'Bán món', amount, sold);
  if (sim.orderSupply(lot) !== null) return;
  for (const order of sim.pending.filter((o) => o.slot === lot && !o.goodsId)) {
    slot.stock = Math.min(sim.stockCap(slot), slot.stock + order.qty);
    sim.pending = sim.pending.filter((o) => o !== order);
    sim.collectSupplyBill(lot, order.cost);
  }
}

/** The day's visits, stepped through: the cards are answered as a careful player would. */
function visits(sim: Sim, seconds: number): void {
  for (let t = 0; t < seconds; t += STEP) {
    sim.updateTaxVisit(STEP);
    sim.updateLeaseVisit(STEP);
    sim.updateTow(STEP);
    sim.updateInspect(STEP);
    sim.updateTakeoverVisit(STEP);
    sim.updateTakeoverHandover(STEP);
    sim.updateVehicles(STEP);
    sim.updatePeople(STEP);
    if (sim.takeoverAsk) sim.answerTakeover('accept');
    if (sim.taxAsk) sim.answerTax('pay');
    if (sim.leaseAsk) sim.answerLease('pay');
  }
}

/** Spends the cash down to `keep`, as a player short of money would. */
function spendDown(sim: Sim, keep: number): void {
  const spent = Math.floor(sim.coins) - keep;
  if (spent <= 0) return;
  sim.coins -= spent;
  sim.book('chi', 'story', 'Chi tiêu', spent);
}

describe('ninety days of obligations', () => {
  it('keep the books equal to the world while rent, fines and taxes are paid and a shop is taken over', () => {
    const sim = obligationWorld(3000, 6);
    // The run scripts its cash to the day: stock spoilt overnight or a false note in the till would move it by chance.
    vi.spyOn(sim, 'lifeLeaksMorning').mockImplementation(() => {});
    vi.spyOn(sim, 'lifeLeaksEvening').mockImplementation(() => {});
    const shop = neighbourShop(sim, true);
    relations(sim, { [shop.owner.id]: 35 });
    sim.attpClassOpen = true;
    const journal: JournalEntry[] = [];
    sim.journalHook = (_gid, entry) => journal.push({ ...entry });
    const stallLot = sim.slots.findIndex((s, i) => i !== shop.lot && !s.stallId);

    const { problems, check, closeDay } = watchBooks(sim, () => sim.leaseOwed() + sim.owes.reduce((sum, d) => sum + d.amount, 0));

    sim.seedArchive();
    sim.reconcileBooks();
    expect(sim.buildStall(stallLot, STALL)).toBeNull();
    sim.paySetup(sim.slots[stallLot]);
    sim.forceOpen(sim.slots[stallLot]);
    sim.slots[stallLot].setup = null;

    for (let day = 1; day <= DAYS; day++) {
      sim.prep = null;
      setHour(sim, 9);
      // Capital for the shop's price, for the month of the taxes and the shop's first rent, and again before the second.
      if (day === 2 || day === 35 || day === 58) {
        sim.coins += 20000;
        sim.book('thu', 'invest', 'Nhà đầu tư rót vốn', 20000);
      }
      if (day === 10) {
        sim.addPaper({ id: 'attp', kind: 'attp', org: 'Trạm y tế phường Hoa Sữa', title: 'Giấy xác nhận tập huấn', day });
        sim.attpLearned();
      }
      ticketTrade(sim);
      dishTrade(sim, stallLot, 25);
      dishTrade(sim, shop.lot, 40);
      // The second fine finds the cash spent: part of it is owed until the cash comes back.
      if (day === 9) spendDown(sim, 300);
      visits(sim, 70);
      if (sim.taxes.due && day >= 35) sim.payTaxes();
      check('after the day');

      closeDay();
      // The stand's rent of day 31 finds the cash spent; the landlord collects it on day 34.
      if (day >= 30 && day <= 33) spendDown(sim, 100);
      if (day < DAYS) sim.startDay();
      expect(sim.gameOver).toBeNull();
    }

    expect(problems).toEqual([]);
    expect(journal.filter((e) => e.key === 'reconcile' && !e.text.startsWith('Số dư đầu kỳ'))).toEqual([]);
    expect(sim.books.periods?.map((p) => [p.k, p.from, p.to])).toEqual([
      [1, 1, 30],
      [2, 31, 60],
      [3, 61, 90],
    ]);

    // The run went through the obligations it is meant to test.
    const texts = journal.map((e) => e.text);
    const booked = (start: string) => texts.filter((t) => t.startsWith(start)).length;
    expect(sim.slots[shop.lot]).toMatchObject({ tier: 3, stallId: sim.takeoverDef(shop.house.shop.id)?.id });
    expect(booked('Sang nhượng quán')).toBeGreaterThan(0);
    expect(booked('Phân bổ tiền sang nhượng')).toBe(2);
    expect(booked('Nộp phạt vi phạm an toàn thực phẩm')).toBe(2);
    expect(booked('Phạt vi phạm an toàn thực phẩm lần 2 (chưa nộp đủ)')).toBe(1);
    expect(booked('Trả nợ: tiền phạt an toàn thực phẩm lần 2')).toBeGreaterThan(0);
    expect(booked('Tiền thuê chỗ tủ vé số tháng 1 chưa trả')).toBe(1);
    expect(texts).toContain('Trả nợ tiền thuê chỗ tủ vé số tháng 1 cho người nhà chú Tư (chủ nhà tới nhận)');
    expect(booked('Tiền thuê ')).toBe(6);
    expect(sim.taxes.history.map((r) => [r.k, r.day])).toEqual([
      [1, 35],
      [2, 61],
    ]);
    expect(sim.inspect).toBeNull();
  }, WHOLE_DAYS);
});

import { describe, expect, it } from 'vitest';
import { checkBooks } from '../../../index';
import { balance, fixRandom, notes, rows } from '../../../business/leases/__tests__';
import { socialWorld } from '../../__tests__/socialFixture';
import { knownAdult, visitTo } from './visitFixture';

/** Lends money the way a visit's answer does: out of the till, against 138. */
function lend(sim: ReturnType<typeof socialWorld>, principal: number): void {
  sim.spend('loanOut', 'Cho mượn', principal, { account: '138' });
}

describe('settling the loans due today', () => {
  it.each([
    // [case, draw, cash after, 138 after, queued, 811]
    ['lost to its risk: written off, no cash moves', 0.1, 800, 0, 0, 200],
    ['kept, with a borrower: queued for a visit', 0.9, 800, 200, 1, 0],
  ])('%s', (_case, drawn, cash, receivable, queued, loss) => {
    const sim = socialWorld(1000);
    const rid = knownAdult(sim, 40);
    lend(sim, 200);
    sim.loans.push({ due: sim.day, amount: 200, principal: 200, text: 'X trả tiền mượn', risk: 0.35, rid });
    fixRandom(sim, [drawn]);
    sim.collectLoans();
    expect([sim.coins, balance(sim, '138'), sim.repayQueue.length, balance(sim, '811')]).toEqual([cash, receivable, queued, loss]);
    expect(sim.loans).toEqual([]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('pays a loan without a borrower in at once: the principal off 138, the interest as income and social money', () => {
    const sim = socialWorld(1000);
    lend(sim, 300);
    const told = notes(sim);
    sim.loans.push({ due: sim.day - 1, amount: 360, principal: 300, text: 'Cô Ba trả tiền mượn' });
    sim.loans.push({ due: sim.day + 2, amount: 50, principal: 50, text: 'Later' });
    sim.collectLoans();
    expect(rows(sim).slice(-2).map((r) => [r.key, r.text, r.amount, r.cr])).toEqual([
      ['loanBack', 'Cô Ba trả tiền mượn (gốc)', 300, '138'],
      ['story', 'Cô Ba trả tiền mượn (lời)', 60, '711'],
    ]);
    expect([sim.coins, balance(sim, '138'), sim.today.social]).toEqual([1060, 0, { loan: 60 }]);
    expect(sim.loans.map((l) => l.text)).toEqual(['Later']);
    expect(told).toEqual(['Cô Ba trả tiền mượn · +360k']);
  });

  it('settles two loans due the same day in the order they were made', () => {
    const sim = socialWorld(1000);
    lend(sim, 150);
    sim.loans.push({ due: sim.day, amount: 100, principal: 100, text: 'A' }, { due: sim.day, amount: 50, principal: 50, text: 'B' });
    sim.collectLoans();
    expect(rows(sim, 'loanBack').map((r) => r.text)).toEqual(['A (gốc)', 'B (gốc)']);
  });
});

describe('a repayment visit', () => {
  function queued(): { sim: ReturnType<typeof socialWorld>; rid: number } {
    const sim = socialWorld(1000, 12);
    sim.prep = null;
    const rid = knownAdult(sim, 40);
    lend(sim, 200);
    sim.repayQueue.push({ rid, amount: 200, principal: 200, text: 'Chú Hai trả tiền mượn', at: 10 });
    return { sim, rid };
  }

  it('brings the money in person, booked back on 138, and only then leaves the queue', () => {
    const { sim } = queued();
    expect(visitTo(sim, 'give')).toBe(true);
    expect(sim.repayQueue).toHaveLength(1);
    expect(visitTo(sim, 'react', 10)).toBe(true);
    expect([sim.coins, balance(sim, '138'), sim.repayQueue.length]).toEqual([1000, 0, 0]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('cut short before the money, keeps the repayment for a later visit that books it', () => {
    const { sim } = queued();
    expect(visitTo(sim, 'talk')).toBe(true);
    sim.personById(sim.surpriseVisit!.pid)!.state = 'gone';
    sim.updateSurprises(1 / 60);
    expect([sim.surpriseVisit, sim.repayQueue.length, balance(sim, '138')]).toEqual([null, 1, 200]);
    expect(visitTo(sim, 'react')).toBe(true);
    expect([sim.coins, balance(sim, '138'), sim.repayQueue.length]).toEqual([1000, 0, 0]);
  });
});

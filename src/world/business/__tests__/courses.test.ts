import { describe, expect, it } from 'vitest';
import { accountBalance, checkBooks } from '../../index';
import { newWorld } from '../../__tests__';

describe('the food-safety course', () => {
  it.each([
    [299, 'Cần 300k học phí', 299, 0],
    [300, null, 0, 1],
  ])('with %ik cash the enrolment answers %j', (coins, answer, left, entries) => {
    const sim = newWorld();
    sim.coins = coins;
    sim.reconcileBooks();
    const before = sim.ledger.length;
    expect(sim.enrolFoodSafety()).toBe(answer);
    expect(sim.coins).toBe(left);
    expect(sim.ledger.length - before).toBe(entries);
    if (entries === 0) return;
    expect(sim.ledger.at(-1)).toMatchObject({
      kind: 'chi',
      key: 'course.attp',
      text: 'Học phí tập huấn kiến thức an toàn thực phẩm (Trạm y tế phường)',
      amount: 300,
      dr: '6422',
      cr: '111',
    });
    expect(sim.ledger.at(-1)!.doc.startsWith('PC')).toBe(true);
    expect(accountBalance(sim.books, '6422')).toBe(300);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('files its paper and ends a pending inspection plan', () => {
    const sim = newWorld();
    sim.inspect = { next: 4, strikes: 0 } as never;
    sim.finishFoodSafety('30/9/2026', 'Rửa tay đủ 6 bước, không sót ngón.');
    expect(sim.papers).toEqual([
      {
        id: 'attp',
        kind: 'attp',
        org: 'Trạm y tế phường Hoa Sữa',
        title: 'Giấy xác nhận tập huấn kiến thức an toàn thực phẩm',
        day: sim.day,
        date: '30/9/2026',
        note: 'Rửa tay đủ 6 bước, không sót ngón.',
      },
    ]);
    expect(sim.hasAttp()).toBe(true);
    expect(sim.inspect).toBeNull();
  });
});

import { describe, expect, it } from 'vitest';
import type { JournalEntry } from '../../../world';
import { balanceText, ledgerAccounts } from '../ledger/ledgerAccounts';
import { periodRows } from '../ledger/periodRows';
import { periodList, type BookPeriod } from '../ledger/periods';

function entry(id: number, day = 1): JournalEntry {
  return { id, day, hour: 9, kind: 'thu', key: 'quest', text: `e${id}`, amount: 1, cash: 0, debt: 0, dr: '111', cr: '711', doc: `PT${id}` };
}

const open: BookPeriod = { k: 1, from: 1, to: 5, bal: {}, close: null, fromId: 0, label: '' };

describe('the rows of a period', () => {
  it('lists the in-memory entries the archive lacks after its own', () => {
    const answer = [entry(1), entry(2)];
    const rows = periodRows(open, [entry(2), entry(3)], answer, 3);
    expect(rows.rows.map((e) => e.id)).toEqual([1, 2, 3]);
    expect(rows.partial).toBe(false);
  });

  it('is partial when the ids show a gap, or when the archive cannot answer', () => {
    expect(periodRows(open, [entry(5), entry(6)], [entry(1), entry(2)], 6).partial).toBe(true);
    expect(periodRows(open, [entry(1)], null, 1)).toEqual({ rows: [entry(1)], partial: true });
  });

  it('reads a closed period by its ids', () => {
    const closed: BookPeriod = { ...open, from: 31, to: 60, close: {}, fromId: 10, toId: 12 };
    const rows = periodRows(closed, [], [entry(10, 30), entry(11, 30), entry(12, 31), entry(13, 60)], 13);
    expect(rows).toEqual({ rows: [entry(11, 30), entry(12, 31)], partial: false });
  });
});

describe('the periods offered', () => {
  const third = { k: 3, from: 61, bal: {}, fromId: 20 };
  const closed = [
    { k: 1, from: 1, to: 30, bal: {}, close: {}, fromId: 0, toId: 10 },
    { k: 2, from: 31, to: 60, bal: {}, close: {}, fromId: 10, toId: 20 },
  ];

  it.each([
    [61, ['Kỳ 3 · từ ngày 61', 'Kỳ 2 · ngày 31–60 (đã chốt)']],
    [74, ['Kỳ 3 · từ ngày 61', 'Kỳ 2 · ngày 31–60 (đã chốt)']],
    // The archive keeps 45 days: on day 75 it drops day 30, the first day the second period is read from.
    [75, ['Kỳ 3 · từ ngày 61']],
  ])('on day %i offers %j', (day, labels) => {
    expect(periodList(third, closed, day).map((p) => p.label)).toEqual(labels);
  });
});

describe('the general ledger', () => {
  it('lists accounts in the numeric order of their codes', () => {
    const balances = { '1386': 5, '911': -5, '3331': 2, '111': -2 };
    expect(ledgerAccounts(balances, [], []).map((a) => a.code)).toEqual(['111', '911', '1386', '3331']);
  });

  it.each([
    [-1234.4, 'Dư Có 1.234k'],
    [1234.6, 'Dư Nợ 1.235k'],
    [0.04, '0'],
  ])('reads a raw balance of %d as %s', (raw, text) => {
    expect(balanceText(raw)).toBe(text);
  });
});

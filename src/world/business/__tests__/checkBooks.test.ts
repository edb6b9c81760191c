import { describe, expect, it } from 'vitest';
import { checkBooks, newBooks, postEntry, type JournalEntry } from '../../index';

const entry = (over: Partial<JournalEntry>): JournalEntry => ({
  day: 1,
  hour: 9,
  kind: 'thu',
  key: 'veso.sell',
  text: 'Bán vé',
  amount: 10,
  cash: 10,
  debt: 0,
  dr: '111',
  cr: '511',
  doc: 'PT0001',
  id: 1,
  ...over,
});

const world = { coins: 10, agentDebt: 0, supplyDebt: 0, wageOwed: 0 };

describe('checkBooks', () => {
  it('finds nothing wrong in books that agree with the world', () => {
    const books = newBooks();
    postEntry(books, '111', '511', 10);
    postEntry(books, '156', '331', 30);
    postEntry(books, '6421', '334', 12);
    expect(checkBooks(books, [entry({})], { coins: 10, agentDebt: 20, supplyDebt: 10, wageOwed: 12 })).toEqual([]);
  });

  it.each([
    ['an entry without a positive amount', entry({ amount: 0 }), 'PT0001: amount 0 is not positive'],
    ['an entry posting to one account', entry({ cr: '111' }), 'PT0001: debit 111 and credit 111 do not form a pair'],
  ])('reports %s', (_name, bad, problem) => {
    const books = newBooks();
    postEntry(books, '111', '511', 10);
    expect(checkBooks(books, [bad], world)).toEqual([problem]);
  });

  it('reports balances that do not sum to 0', () => {
    const books = newBooks();
    postEntry(books, '111', '511', 10);
    books.bal['511'] = -9;
    expect(checkBooks(books, [], world)).toEqual(['balances sum to 1, not 0']);
  });

  it('reports cash and payables that differ from the world', () => {
    const books = newBooks();
    postEntry(books, '111', '511', 10);
    postEntry(books, '156', '331', 30);
    expect(checkBooks(books, [], { coins: 12, agentDebt: 25, supplyDebt: 0, wageOwed: 4 })).toEqual([
      'cash account 111 holds 10, the world holds 12',
      'payables 331 hold 30, the agent and supply debts are 25',
      'payables 334 hold 0, the wages owed are 4',
    ]);
  });
});

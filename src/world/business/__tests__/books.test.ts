import { describe, expect, it } from 'vitest';
import {
  accountBalance,
  accountFor,
  creditAccountOf,
  docNumber,
  docPrefix,
  flowGroupOf,
  newBooks,
  postEntry,
  sumBalances,
  type EntryKind,
} from '../books';
import { chartOfAccounts } from '../chartOfAccounts';

describe('chart of accounts', () => {
  it('holds the 27 accounts in declaration order, without the legacy 411', () => {
    const codes = [...chartOfAccounts.keys()];
    expect(codes).toHaveLength(27);
    expect(codes.slice(0, 5)).toEqual(['111', '138', '1386', '151', '156']);
    expect(codes.slice(-3)).toEqual(['811', '911', '821']);
    expect(chartOfAccounts.has('411')).toBe(false);
    expect(chartOfAccounts.get('821')?.name).toBe('Chi phí thuế TNDN');
  });
});

describe('posting', () => {
  it('moves the amount from credit to debit and keeps the raw balances summing to 0', () => {
    const books = newBooks();
    postEntry(books, '111', '511', 100);
    postEntry(books, '156', '331', 40);
    expect(books.bal).toEqual({ '111': 100, '511': -100, '156': 40, '331': -40 });
    expect(sumBalances(books)).toBe(0);
  });

  it.each([
    ['zero', 0],
    ['negative', -5],
    ['NaN', Number.NaN],
  ])('ignores a %s amount', (_name, amount) => {
    const books = newBooks();
    postEntry(books, '111', '511', amount);
    expect(books.bal).toEqual({});
  });

  it('ignores a post from an account to itself', () => {
    const books = newBooks();
    postEntry(books, '111', '111', 10);
    expect(books.bal).toEqual({});
  });

  it.each([
    ['111', 50, 50],
    ['632', 50, 50],
    ['331', -50, 50],
    ['4111', -50, 50],
    ['511', -50, 50],
    ['214', -50, 50],
    ['911', -50, 50],
    ['411', -50, 50],
    ['999', -50, 50],
  ])('reads %s with raw %d as %d', (account, raw, read) => {
    const books = newBooks();
    books.bal[account] = raw;
    expect(accountBalance(books, account)).toBe(read);
  });

  it('reads an absent balance as 0', () => {
    expect(accountBalance(newBooks(), '111')).toBe(0);
  });
});

describe('document prefixes and numbers', () => {
  it.each<[EntryKind, string, string, string]>([
    ['thu', '111', '511', 'PT'],
    ['chi', '156', '111', 'PC'],
    ['tra', '331', '111', 'PC'],
    ['no', '156', '331', 'PN'],
    ['no', '151', '331', 'PN'],
    ['no', '6421', '334', 'PKT'],
    ['dc', '811', '156', 'PKT'],
    ['dc', '156', '111', 'PC'],
  ])('%s %s/%s is %s', (kind, debit, credit, prefix) => {
    expect(docPrefix(kind, debit, credit)).toBe(prefix);
  });

  it.each([
    [1, 'PT0001'],
    [42, 'PT0042'],
    [9999, 'PT9999'],
    [10000, 'PT10000'],
  ])('number %d is written %s', (n, doc) => {
    expect(docNumber('PT', n)).toBe(doc);
  });
});

describe('default accounts', () => {
  it.each<[EntryKind, string, string]>([
    ['thu', 'veso.sell', '511'],
    ['thu', 'veso.bulk', '511'],
    ['thu', 'stall.3', '511'],
    ['thu', 'veso.refund', '156'],
    ['thu', 'angel', '4111'],
    ['thu', 'invest', '4118'],
    ['thu', 'quest', '711'],
    ['chi', 'wage', '334'],
    ['chi', 'veso.upgrade', '211'],
    ['chi', 'stall.0', '156'],
    ['chi', 'social', '6422'],
    ['chi', 'raid', '811'],
    ['no', 'wage.accrue', '6421'],
    ['no', 'lease.c', '6421'],
    ['no', 'veso.bill', '156'],
    ['tra', 'veso.pay', '111'],
  ])('%s %s counts against %s', (kind, key, account) => {
    expect(accountFor(kind, key)).toBe(account);
  });

  it.each([
    ['wage.accrue', '334'],
    ['wage', '334'],
    ['lease.t1-0', '3388'],
    ['veso.bill', '331'],
    ['supply.bill', '331'],
  ])('the payable of %s is %s', (key, account) => {
    expect(creditAccountOf(key)).toBe(account);
  });
});

describe('cash-flow groups', () => {
  it.each([
    ['tax.3331', '3331', 'tax'],
    ['lease.c', '6421', 'lease'],
    ['angel', '4111', 'capital'],
    ['reconcile', '411', 'capital'],
    ['promo', '4118', 'capital'],
    ['stall.2', '511', 'stall'],
    ['supply.bill', '331', 'stall'],
    ['veso.upgrade', '211', 'asset'],
    ['veso.sell', '211', 'asset'],
    ['liq', '711', 'asset'],
    ['t.taphoa.upgrade', '711', 'asset'],
    ['veso.sell', '511', 'veso'],
    ['wage', '334', 'wage'],
    ['lixi', '711', 'gift'],
    ['reloc', '711', 'gift'],
    ['loanOut', '138', 'loan'],
    ['prologue.LOAN', '3388', 'loan'],
    ['social', '6422', 'social'],
    ['gang', '811', 'other'],
  ])('%s against %s is %s', (key, account, group) => {
    expect(flowGroupOf(key, account)).toBe(group);
  });
});

import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { openBooksSheet, shootBooks } from './books-sheet';

interface BooksGameFacts {
  day: number;
  cash: number;
  entries: number;
  periods: number;
  ms: number;
}

declare global {
  interface Window {
    openBooksGame(days?: number): Promise<BooksGameFacts>;
    showBooks(tab: string): Promise<void>;
    booksCalls(): string[];
  }
}

/** "Dư Nợ 1.234k" → 1234, "Dư Có 1.234k" → −1234, "0" → 0, "1.234k" → 1234. */
function amountOf(text: string): number {
  const size = Number(text.replace(/[^0-9]/g, '') || '0');
  return text.startsWith('Dư Có') ? -size : size;
}

interface LedgerRead {
  account: string;
  opening: string;
  debit: string;
  credit: string;
  closing: string;
  rows: number;
}

async function readLedger(page: Page): Promise<LedgerRead> {
  return page.evaluate(() => {
    const card = document.querySelector('#books-page table.ledger')!.closest('.card')!;
    const cell = (row: string, i: number) => card.querySelectorAll(`tr.${row} td`)[i]?.textContent ?? '';
    const totals = [...card.querySelectorAll('tr.total')].find((tr) => !tr.classList.contains('opening') && !tr.classList.contains('closing'))!;
    return {
      account: card.querySelector('.card-title')!.textContent!,
      opening: cell('opening', 1),
      debit: totals.querySelectorAll('td')[1].textContent!,
      credit: totals.querySelectorAll('td')[2].textContent!,
      closing: cell('closing', 1),
      rows: card.querySelectorAll('tbody tr').length,
    };
  });
}

/** Chooses a period and waits for its rows from the archive. */
async function choosePeriod(page: Page, value: string): Promise<void> {
  await page.selectOption('#books-page select.period', value);
  await page.waitForFunction(() => !document.querySelector('#books-page .card.empty'));
}

/** Chooses a ledger's account and waits for its table. */
async function chooseAccount(page: Page, code: string): Promise<void> {
  await page.selectOption('#books-page select.account', code);
  await page.waitForFunction((c) => document.querySelector('#books-page .card-title')?.textContent === `Sổ Cái · TK ${c}`, code);
}

/**
 * The Books page over a seeded forty-day game, its journal in the real
 * archive: every tab drawn and saved as a picture, and the general ledger of
 * every account in every period offered read from its opening to its
 * closing balance.
 */
/** The balance sheet's two column totals and its tag, as shown. */
async function readSheet(page: Page): Promise<{ totals: string[]; tag: string }> {
  return page.evaluate(() => {
    const title = [...document.querySelectorAll('#books-page .card-title')].find((e) => e.textContent === 'Tình hình tài chính')!;
    const card = title.closest('.card')!;
    return {
      totals: [...card.querySelectorAll('.sheet-column .muted')].map((e) => e.textContent ?? ''),
      tag: card.querySelector('.tag')?.textContent ?? '',
    };
  });
}

async function sheetBalances(page: Page, when: string): Promise<void> {
  const sheet = await readSheet(page);
  assert.equal(sheet.totals.length, 2, when);
  assert.equal(sheet.totals[0], sheet.totals[1], `${when}: Tài sản ${sheet.totals[0]} against Nguồn vốn ${sheet.totals[1]}`);
  assert.equal(sheet.tag, 'Nợ = Có ✓', when);
}

export default async function books(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openBooksSheet(t, 'booksSheet.ts', 720, 800);
  // The report after the first and the second day close: both sides of the balance sheet agree.
  for (const day of [1, 2]) {
    await page.evaluate((d) => window.openBooksGame(d), day);
    await page.evaluate(() => window.showBooks('report'));
    await sheetBalances(page, `after the close of day ${day}`);
    await shootBooks(page, `books-report-day${day}`);
  }
  const game = await page.evaluate(() => window.openBooksGame());
  console.log(`    forty days made in ${game.ms} ms: ${game.entries} entries, cash ${Math.round(game.cash)}k`);
  assert.equal(game.day, 40);
  assert.equal(game.periods, 1);

  for (const tab of ['report', 'stock', 'debt', 'papers'] as const) {
    await page.evaluate((id) => window.showBooks(id), tab);
    assert.ok(await page.isVisible('#books-page[role="dialog"]'));
    if (tab === 'report') await sheetBalances(page, 'after forty days');
    await shootBooks(page, `books-${tab}`);
  }
  await page.evaluate(() => window.showBooks('money'));
  await page.click('#books-page button:text-is("Nhập mã ưu đãi")');
  assert.deepEqual(await page.evaluate(() => window.booksCalls()), ['game:promo']);
  await page.click('#books-page .tab:text-is("Sổ kế toán")');
  await page.waitForSelector('#books-page .entry');
  assert.equal(await page.textContent('#books-page .tab.on'), 'Sổ kế toán');
  assert.equal(await page.locator('#books-page .note').count(), 0, 'the archive answered with the whole period');
  await shootBooks(page, 'books-journal');
  // The period closed on day 30 holds more entries than one press shows.
  await choosePeriod(page, '1');
  assert.equal(await page.locator('#books-page .entry').count(), 300, 'the journal shows 300 entries at first');
  assert.match((await page.textContent('#books-page .more')) ?? '', /^Xem thêm \(\d+ bút toán cũ hơn\)$/);
  await choosePeriod(page, '0');

  await page.click('#books-page .pill:text-is("Sổ Cái (theo tài khoản)")');
  await page.waitForSelector('#books-page table.ledger');
  const periods = await page.$$eval('#books-page select.period option', (options) => options.map((o) => (o as HTMLOptionElement).value));
  assert.deepEqual(periods, ['0', '1'], 'the open period and the one closed on day 30');
  const off: string[] = [];
  let read = 0;
  for (const period of periods) {
    await choosePeriod(page, period);
    const accounts = await page.$$eval('#books-page select.account option', (options) => options.map((o) => (o as HTMLOptionElement).value));
    assert.ok(accounts.length >= 8, `period ${period} lists ${accounts.length} accounts`);
    for (const account of accounts) {
      await chooseAccount(page, account);
      const ledger = await readLedger(page);
      read += 1;
      assert.equal(ledger.account, `Sổ Cái · TK ${account}`);
      const gap = amountOf(ledger.opening) + amountOf(ledger.debit) - amountOf(ledger.credit) - amountOf(ledger.closing);
      if (Math.abs(gap) > 2) off.push(`period ${period} TK ${account}: ${ledger.opening} + ${ledger.debit} − ${ledger.credit} ≠ ${ledger.closing}`);
      if (period === '1' && account === '111') await shootBooks(page, 'books-ledger-111');
    }
  }
  console.log(`    ${read} ledgers read`);
  assert.deepEqual(off, []);
  assert.deepEqual(pageErrors, []);
}

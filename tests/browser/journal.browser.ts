import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { openDevSheet } from './books-sheet';
import { shotPath } from './screenshots';

declare global {
  interface Window {
    openJournalWorld(kind: 'empty' | 'busy' | 'all'): { known: number };
    showJournal(tab: string): Promise<void>;
    setJournalFocus(index: number): number;
    canvasPixels(): { largest: number; within: boolean; count: number };
    journalCalls(): string[];
  }
}

const TABS = ['family', 'links', 'people', 'stories', 'achievements'] as const;
const EMPTY: Record<(typeof TABS)[number], string | null> = {
  family: 'Chưa quen nhà ai. Bán hàng, trò chuyện để quen dần.',
  links: 'Chưa biết ai với ai. Để ý người qua lại, nghe chuyện ở quầy.',
  people: 'Chưa quen ai. Bán hàng, trò chuyện với khách — người quen sẽ hiện ở đây.',
  stories: 'Khu phố nào cũng có chuyện. Cứ bán, cứ để ý — sẽ có lúc nghe được.',
  achievements: null,
};

const text = (page: Page, selector: string) => page.$eval(selector, (el) => el.textContent ?? '');
const dots = (page: Page) => page.$$eval('#journal-page .tab', (tabs) => tabs.filter((t) => t.querySelector('.dot')).map((t) => (t as HTMLElement).dataset.tab));

/**
 * The residents' Journal over seeded worlds: the empty page and each tab's
 * empty text, news dots that go once a tab is opened, a focused person's
 * card, a refused favour, every canvas within budget with the whole street
 * known, and a picture of every tab.
 */
export default async function journal(t: BrowserTestContext): Promise<void> {
  const { page, pageErrors } = t;
  await openDevSheet(t, 'journal/dev/journalSheet.ts', 640, 900);

  await page.evaluate(() => window.openJournalWorld('empty'));
  for (const tab of TABS) {
    await page.evaluate((id) => window.showJournal(id), tab);
    assert.equal(await text(page, '#journal-page .bar .chip'), '0 người quen');
    if (EMPTY[tab]) assert.equal(await text(page, '#journal-page .empty'), EMPTY[tab]);
  }
  assert.match(await text(page, '#journal-page .achievements .lead'), /^Đã đạt 0\/\d+$/);

  const { known } = await page.evaluate(() => window.openJournalWorld('busy'));
  await page.evaluate(() => window.showJournal('family'));
  assert.equal(await text(page, '#journal-page .bar .chip'), `${known} người quen`);
  assert.deepEqual(await dots(page), ['people', 'achievements']);
  await page.evaluate(() => window.showJournal('people'));
  assert.deepEqual(await dots(page), ['achievements']);
  await page.evaluate(() => window.showJournal('family'));
  assert.deepEqual(await dots(page), ['achievements']);

  for (const tab of TABS) {
    await page.evaluate((id) => window.showJournal(id), tab);
    await page.screenshot({ path: shotPath(`journal-${tab}`), fullPage: true });
  }

  const focused = await page.evaluate(() => window.setJournalFocus(0));
  await page.evaluate(() => window.showJournal('people'));
  assert.equal(await page.$eval('#journal-page .popup.person', (el) => Number((el as HTMLElement).dataset.id)), focused);
  await page.screenshot({ path: shotPath('journal-person') });
  await page.click('#journal-page .popup.person .close');

  await page.evaluate(() => window.showJournal('achievements'));
  await page.click('#journal-page .entry[data-id="attic_turn"] .favour');
  assert.equal(await text(page, '#journal-page .entry[data-id="attic_turn"] .favour'), 'Chờ sáng mai mở hàng');
  assert.deepEqual(await page.evaluate(() => window.journalCalls()), []);

  await page.evaluate(() => window.openJournalWorld('all'));
  for (const tab of ['people', 'links', 'family'] as const) {
    await page.evaluate((id) => window.showJournal(id), tab);
    for (let i = 0; i < 6; i++) {
      await page.$eval('#journal-page .body', (el) => el.scrollBy(0, 4000));
      await page.waitForTimeout(80);
    }
    const pixels = await page.evaluate(() => window.canvasPixels());
    const heap = await page.evaluate(() => (performance as unknown as { memory?: { usedJSHeapSize: number } }).memory?.usedJSHeapSize ?? 0);
    console.log(`    ${tab} with the whole street known: ${pixels.count} canvases, largest ${pixels.largest} px, heap ${Math.round(heap / 1e6)} MB`);
    assert.ok(pixels.within, `a canvas of ${pixels.largest} px on the ${tab} tab`);
  }
  await page.screenshot({ path: shotPath('journal-people-all') });
  assert.deepEqual(pageErrors, []);
}

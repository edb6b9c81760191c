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
    focusStoryDoor(): number;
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
 * The stories tab's map has one numbered circle per entry, with a count of
 * the people not known yet; a person on it opens their card. A card of a
 * home with a story door has "Ghé nhà", which opens the room over the
 * Journal; "Ra về" goes back to the Journal.
 */
async function storyMapAndRoom(page: Page): Promise<void> {
  await page.evaluate(() => window.showJournal('stories'));
  const titles = await page.$$eval('#journal-page .story .story-title', (rows) => rows.map((r) => r.textContent ?? ''));
  assert.ok(titles.length >= 3, `story entries: ${titles.join(' | ')}`);
  assert.ok(titles.some((t) => t.startsWith('1')) && titles.some((t) => t.includes('Tầng gác tiệm sửa xe')), titles.join(' | '));
  const circles = await page.$$eval('#journal-page .story-map .map-entry', (els) => els.map((el) => el.textContent ?? ''));
  assert.equal(circles.length, titles.length);
  assert.deepEqual(
    circles.map((c) => c.replace(/\+\d+\?$/, '')),
    titles.map((_t, i) => String(i + 1)),
  );
  assert.ok(circles.some((c) => /\+\d+\?$/.test(c)), `no entry counts unknown people: ${circles.join(' ')}`);
  const size = await page.$eval('#journal-page .story-map .map', (el) => [(el as HTMLElement).offsetWidth, (el as HTMLElement).offsetHeight]);
  assert.deepEqual(size, [340, 330]);
  const painted = await page.$eval('#journal-page .story-map canvas', (el) => (el as HTMLCanvasElement).width > 0);
  assert.ok(painted, 'the map is painted');
  await page.screenshot({ path: shotPath('journal-stories-map'), fullPage: true });
  const onMap = await page.$eval('#journal-page .story-map .map-person .avatar', (el) => Number((el as HTMLElement).dataset.id));
  await page.click(`#journal-page .story-map .map-person .avatar[data-id="${onMap}"]`);
  assert.equal(await page.$eval('#journal-page .popup.person', (el) => Number((el as HTMLElement).dataset.id)), onMap);
  await page.click('#journal-page .popup.person .close');

  const mechanic = await page.evaluate(() => window.focusStoryDoor());
  await page.evaluate(() => window.showJournal('people'));
  assert.equal(await page.$eval('#journal-page .popup.person', (el) => Number((el as HTMLElement).dataset.id)), mechanic);
  await page.screenshot({ path: shotPath('journal-person-door') });
  await page.click('#journal-page .popup.person .visit');
  assert.equal(await page.$('#journal-page .popup.person'), null, 'the card closes');
  assert.match(await text(page, '#interior'), /Gian sau nhà|Trong nhà|Phòng khách nhà/);
  assert.deepEqual((await page.evaluate(() => window.journalCalls())).filter((c) => c.startsWith('interior')).length, 1);
  await page.screenshot({ path: shotPath('journal-interior') });
  await page.click('#interior button:has-text("Ra về")');
  assert.equal(await page.$('#interior'), null);
  assert.ok(await page.$('#journal-page .tab[data-tab="people"].on'), 'back on the Journal');
}

/** Canvases a tab may hold at once with the whole street known. */
const MOST_CANVASES = 40;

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

  await storyMapAndRoom(page);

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
    // Faces are pictures and drawings exist only near the view, so the count does not grow with the street.
    assert.ok(pixels.count <= MOST_CANVASES, `${pixels.count} canvases on the ${tab} tab`);
  }
  await page.screenshot({ path: shotPath('journal-people-all') });
  assert.deepEqual(pageErrors, []);
}

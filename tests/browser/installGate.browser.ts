import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { screenshotPath } from './screenshots';

/** With ?gate a browser tab shows the install gate (with its referral note) instead of the game, and takes no lock and opens no store. */
export default async function installGate({ page, url }: BrowserTestContext): Promise<void> {
  await page.setViewportSize({ width: 420, height: 860 });
  await page.goto(url('/?gate&ref=%3Cb%3ELan%3C/b%3E'));
  await page.waitForSelector('#install-gate li', { timeout: 60_000 });
  // The figures load after the gate's text; a busy machine can still be fetching them.
  await page.waitForFunction(
    () => [...document.querySelectorAll<HTMLImageElement>('#install-gate img')].every((img) => img.complete),
    undefined,
    { timeout: 60_000 },
  );
  const gate = await page.evaluate(() => ({
    title: document.querySelector('#install-gate h2')?.textContent,
    note: document.querySelector('#install-gate b')?.textContent,
    steps: [...document.querySelectorAll('#install-gate li')].map((li) => li.textContent),
    figures: [...document.querySelectorAll<HTMLImageElement>('#install-gate img')].map((img) => img.naturalWidth),
    lock: document.getElementById('elsewhere'),
  }));
  assert.equal(gate.title, 'Cài game để chơi');
  assert.equal(gate.note, '<b>Lan</b>', 'the referral code shows as text');
  assert.deepEqual(gate.steps, ['1Bấm nút Cài trên thanh địa chỉ', '2Mở Quenvale']);
  assert.deepEqual(gate.figures, [128, 176], 'both figures load');
  assert.equal(gate.lock, null);
  await page.screenshot({ path: await screenshotPath('install-gate') });

  // Behind the gate the title's street runs, but no lock is taken and no store opened, however long it waits.
  await page.waitForFunction(() => (window as unknown as { app?: { ticker?: unknown } }).app?.ticker !== undefined, undefined, {
    timeout: 60_000,
  });
  await page.waitForTimeout(2_500);
  const behind = await page.evaluate(async () => {
    const page = window as unknown as { app: { ticker: { started: boolean } }; __store: { info: { kind: string | null } }; startGame?: unknown };
    return {
      locks: ((await navigator.locks.query()).held ?? []).map((lock) => lock.name),
      store: page.__store.info.kind,
      ticking: page.app.ticker.started,
      startGame: typeof page.startGame,
    };
  });
  assert.deepEqual(behind, { locks: [], store: null, ticking: true, startGame: 'undefined' });
}

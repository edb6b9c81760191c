import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';

const assets = join(dirname(fileURLToPath(import.meta.url)), '../../dist/assets');

/**
 * The shipped build carries no developer panel: no script of it holds the
 * panel, `?debug` brings neither the panel nor its bug button, and the grave
 * key opens nothing. Without the test rig's flag the page hands out no
 * console hook either.
 */
export default async function debugPanel({ page, url }: BrowserTestContext): Promise<void> {
  for (const file of (await readdir(assets)).filter((name) => name.endsWith('.js'))) {
    const script = await readFile(join(assets, file), 'utf8');
    assert.ok(!script.includes('debug-panel') && !script.includes('Tình huống'), `${file} holds the developer panel`);
  }
  await page.addInitScript(() => {
    delete (window as { __testHooks?: boolean }).__testHooks;
  });
  await page.goto(url('/?debug'));
  // The mobile shell's push bridge is published before the title, in every build.
  await page.waitForFunction(() => '__push' in window && document.querySelector('canvas') !== null, null, { timeout: 120_000 });
  await page.waitForTimeout(8_000);
  await page.keyboard.press('Backquote');
  const seen = await page.evaluate(() => ({
    panel: document.querySelector('#debug-panel') !== null,
    bug: document.querySelector('#debug-bug') !== null,
    hooks: ['startGame', 'sim', 'scene', 'governor', '__saveNow', '__store', 'checkWalk'].filter((name) => name in window),
  }));
  assert.deepEqual(seen, { panel: false, bug: false, hooks: [] });
}

// The web edition's service worker and update flow in a browser: the real
// build played offline from its cache, then a test site moved from build A
// to build B while a tab of A is open.

import assert from 'node:assert/strict';
import { cp, mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { buildOnlineSite } from './online-site';
import { callHarness, until } from './pageHelpers';
import { screenshotPath } from './screenshots';
import { scriptApi } from './scriptedApi';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dist = join(here, '../../dist');
/** A worker's install fetches every file of its build: slow on a loaded machine. */
const installMs = 60_000;

const harness = <T>(page: Page, fn: string, ...args: unknown[]): Promise<T> => callHarness<T>(page, 'servicesHarness', fn, ...args);
const controlled = (page: Page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 30_000 });
const cacheNames = (page: Page) => page.evaluate(() => caches.keys());
const cachedPaths = (page: Page) =>
  page.evaluate(async () => {
    const paths: string[] = [];
    for (const name of await caches.keys()) for (const request of await (await caches.open(name)).keys()) paths.push(new URL(request.url).pathname);
    return paths;
  });

/** Visits the real build once, then plays it with the server gone. */
async function offlinePlay({ browser }: BrowserTestContext): Promise<void> {
  const context = await browser.newContext();
  const server = await serveDir(dist);
  try {
    const page = await context.newPage();
    const errors: Error[] = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(server.baseUrl);
    await controlled(page);
    await until('the precached files', async () => (await cachedPaths(page)).some((path) => path.startsWith('/assets/')), installMs);
    assert.ok(!(await cachedPaths(page)).includes('/version.json'), 'version.json was cached');
    await server.close();
    await page.reload();
    await page.locator('#app canvas').waitFor({ timeout: 30_000 });
    assert.ok((await page.evaluate(() => document.fonts.load('600 16px Mali').then((faces) => faces.length))) > 0, 'the font did not come from the cache');
    const versionFetch = await page.evaluate(() => fetch('/version.json').then(() => 'answered', () => 'failed'));
    assert.equal(versionFetch, 'failed');
    await page.screenshot({ path: await screenshotPath('services-offline') });
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close().catch(() => {});
  }
}

/** Replaces the served site's files with another build's. */
async function publish(from: string, site: string): Promise<void> {
  for (const name of await readdir(site)) await rm(join(site, name), { recursive: true, force: true });
  await cp(from, site, { recursive: true });
}

async function buildAToB({ context, page, pageErrors }: BrowserTestContext): Promise<void> {
  const scratch = await mkdtemp(join(tmpdir(), 'qnvl-updates-'));
  const site = join(scratch, 'site');
  const later = join(scratch, 'later');
  try {
    const entry = join(here, 'services-harness.ts');
    await buildOnlineSite(site, { entry, builtAt: new Date('2026-10-01T08:00:00Z') });
    await buildOnlineSite(later, { entry, builtAt: new Date('2026-10-02T08:00:00Z') });
    await scriptApi(context, () => [200, {}]);
    const server = await serveDir(site);
    try {
      await page.clock.install();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(server.baseUrl);
      await page.waitForFunction(() => 'servicesHarness' in window);
      const buildA = await harness<string>(page, 'build');
      await controlled(page);
      await until('the first check', async () => (await harness(page, 'updateStatus')) === 'latest');
      await page.evaluate(async () => (await caches.open('mailbox-qnvl')).put('/__probe', new Response('kept')));

      await publish(later, site);
      await page.clock.fastForward('11:00');
      await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
      await until('the offer', async () => (await harness(page, 'updateStatus')) === 'available');
      await until('build B installed and waiting', () => page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration('/'))?.waiting), installMs);
      assert.equal(await harness(page, 'build'), buildA, 'build A stopped running before the switch');
      await until("both builds' caches while B waits", async () => (await cacheNames(page)).filter((name) => name.startsWith('qnvl-')).length === 2);
      assert.ok((await harness<number>(page, 'saves')) >= 1, 'the game was not saved when the newer build was found');
      assert.equal(await page.locator('#update-text').innerText(), 'Đã có phiên bản mới');
      await page.locator('#update-banner').screenshot({ path: await screenshotPath('services-update-banner') });

      await page.locator('#update-banner button').click();
      await page.waitForFunction((a) => 'servicesHarness' in window && (window as unknown as { servicesHarness: { build(): string } }).servicesHarness.build() !== a, buildA, {
        timeout: 30_000,
      });
      const buildB = await harness<string>(page, 'build');
      assert.ok(buildB > buildA, `${buildB} after ${buildA}`);
      await until('the old cache gone', async () => !(await cacheNames(page)).includes(`qnvl-${buildA}`));
      assert.deepEqual((await cacheNames(page)).sort(), ['mailbox-qnvl', `qnvl-${buildB}`]);
      assert.equal(await page.evaluate(async () => (await (await caches.open('mailbox-qnvl')).match('/__probe'))?.text()), 'kept');
      assert.ok(!(await cachedPaths(page)).includes('/version.json'), 'version.json was cached');
      assert.deepEqual(pageErrors, []);
    } finally {
      await server.close();
    }
  } finally {
    await rm(scratch, { recursive: true, force: true });
  }
}

export default async function webUpdates(t: BrowserTestContext): Promise<void> {
  await offlinePlay(t);
  await buildAToB(t);
}

// The move off the former web host in a browser: the former host's name
// mapped to the loopback server (a browser of the test's own, started with a
// host mapping), the new home on the maker's host served by request routing.
// A visitor with nothing to carry goes straight to the new home; a player
// with a game is invited, sends it, sees the receipt and opens it at the new
// home; after the deadline the old home closes.

import assert from 'node:assert/strict';
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
// @ts-expect-error The runner's browser launcher is a plain script without type declarations.
import { launchChromium } from './launchChromium.mjs';
import { buildOnlineSite, testFormerHost, testHost } from './online-site';
import { until } from './pageHelpers';
import { screenshotPath } from './screenshots';
import { scriptApi, type ApiRequest } from './scriptedApi';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dayMs = 24 * 3_600_000;
const oldSave = JSON.stringify({ v: 4, name: 'Tèo', day: 31, coins: 1_250_000 });
const contentTypes: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.css': 'text/css',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
};

const hostCard = (page: Page) => page.locator('.qnvl-move[data-move="host"]');

/** The maker's host: its scripted API, and the web game at "/play/" served from the built site. */
async function makerHost(context: BrowserContext, site: string, deadline: number): Promise<ApiRequest[]> {
  const transfers = new Map<string, unknown>();
  const acks = new Map<string, string>();
  const requests = await scriptApi(context, (request) => {
    const path = request.path.split('?')[0];
    if (path === '/api/config') return [200, { at: 1, moveDeadline: deadline }];
    if (path === '/api/transfer' && request.method === 'POST') {
      const envelope = JSON.parse(request.body!) as { id: string };
      transfers.set(envelope.id, envelope);
      return [200, { ok: true }];
    }
    const match = /^\/api\/transfer\/([0-9a-f]{64})(\/(status|ack|undo))?$/.exec(path);
    if (!match) return undefined;
    const [, id, , what] = match;
    if (what === 'status') return [200, { ackSum: acks.get(id) ?? null, used: acks.has(id) }];
    if (what === 'ack') acks.set(id, JSON.parse(request.body!).sum);
    if (what) return [200, {}];
    return transfers.has(id) ? [200, transfers.get(id)] : [404, {}];
  });
  await context.route(`https://${testHost}/**`, async (route) => {
    const path = new URL(route.request().url()).pathname.replace(/^\/play\//, '/');
    if (path.startsWith('/api/')) return route.fallback();
    const file = join(site, path === '/' ? 'index.html' : path);
    const body = await readFile(file).catch(() => null);
    if (!body) return route.fulfill({ status: 404 });
    return route.fulfill({ body, headers: { 'content-type': contentTypes[extname(file)] ?? 'application/octet-stream' } });
  });
  return requests;
}

async function visit(browser: Browser, site: string, url: string, keys: Record<string, string>, deadline = Date.now() + 3 * dayMs) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  await makerHost(context, site, deadline);
  await context.addInitScript((stored) => {
    if (location.hostname.startsWith('quenvale-old')) for (const [key, value] of Object.entries(stored)) localStorage.getItem(key) ?? localStorage.setItem(key, value);
  }, keys);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  const errors: Error[] = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  return { context, page, errors };
}

export default async function formerHost(_: BrowserTestContext): Promise<void> {
  const site = await mkdtemp(join(tmpdir(), 'qnvl-former-host-'));
  try {
    await buildOnlineSite(site, { entry: join(here, 'services-harness.ts') });
    const server = await serveDir(site);
    const port = new URL(server.baseUrl).port;
    const old = `http://${testFormerHost}:${port}/`;
    const browser: Browser = await launchChromium([
      `--host-resolver-rules=MAP ${testFormerHost} 127.0.0.1`,
      `--unsafely-treat-insecure-origin-as-secure=${old.slice(0, -1)}`,
    ]);
    try {
      // Nothing to carry: straight to the new home, with the query.
      const newcomer = await visit(browser, site, `${old}?ref=abc`, {});
      await until('the new home', async () => newcomer.page.url().startsWith(`https://${testHost}/play/`));
      assert.equal(new URL(newcomer.page.url()).search, '?ref=abc');
      await newcomer.context.close();

      // A player with a game: invited, sends it, the new home receives it.
      const remote = JSON.stringify({ at: 1, moveDeadline: Date.now() + 3 * dayMs });
      const player = await visit(browser, site, old, { 'quenvale/save/v3': oldSave, 'quenvale/remote': remote, 'quenvale/device': 'olddevice0123456789abcd' });
      await hostCard(player.page).getByText('Chúc mừng! Bạn đã có tên trong danh sách tái định cư').waitFor();
      assert.match(await hostCard(player.page).innerText(), /Hạn chót chuyển nhà: \d\d\/\d\d \(còn \d ngày\)/);
      assert.match(await player.page.locator('.qnvl-move-pill').innerText(), /^Chuyển nhà · còn \d ngày$/);
      await player.page.screenshot({ path: await screenshotPath('services-host-invite') });
      await hostCard(player.page).getByText('Chuyển nhà ngay').click();
      await hostCard(player.page).getByText('Mã chuyển nhà', { exact: true }).waitFor({ timeout: 30_000 });
      const code = await player.page.evaluate(() => localStorage.getItem('quenvale/instance-move-code'));
      assert.equal(await player.page.evaluate(() => navigator.clipboard.readText()), code);
      await player.page.screenshot({ path: await screenshotPath('services-host-code') });

      const home = await player.context.newPage();
      await home.goto(`https://${testHost}/play/?chuyen=${code}`);
      await home.locator('.qnvl-move').getByText('Chuyển nhà xong!').waitFor({ timeout: 30_000 });
      assert.equal(new URL(home.url()).search, '');
      assert.equal(await home.evaluate(() => localStorage.getItem('quenvale/save/v3')), oldSave);
      assert.equal(await home.evaluate(() => localStorage.getItem('quenvale/device')), 'olddevice0123456789abcd');
      assert.deepEqual(await home.evaluate(() => JSON.parse(localStorage.getItem('quenvale/relocation-done') ?? 'null')), { amount: 1_250_000 });
      await home.screenshot({ path: await screenshotPath('services-host-arrived') });
      await hostCard(player.page).getByText('✓ Nhà mới đã nhận ĐỦ bản lưu').waitFor({ timeout: 30_000 });
      assert.equal(await player.page.locator('.qnvl-move-pill').count(), 0);
      await player.page.screenshot({ path: await screenshotPath('services-host-received') });
      assert.deepEqual(player.errors, []);
      await player.context.close();

      // After the deadline, without the move: the closed screen.
      const past = Date.now() - dayMs;
      const late = JSON.stringify({ at: 1, moveDeadline: past });
      const closed = await visit(browser, site, old, { 'quenvale/save/v3': oldSave, 'quenvale/remote': late }, past);
      await closed.page.locator('#qnvl-closed').getByText('Nhà cũ đã đóng cửa').waitFor();
      await hostCard(closed.page).waitFor();
      await hostCard(closed.page).getByText('Để sau').click();
      await closed.page.screenshot({ path: await screenshotPath('services-host-closed') });
      await closed.context.close();
    } finally {
      await browser.close();
      await server.close();
    }
  } finally {
    await rm(site, { recursive: true, force: true });
  }
}

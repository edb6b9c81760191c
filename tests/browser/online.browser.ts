// The online services in a browser: the page shell with its analytics tag
// (a stub of the provider's script), the maker's server scripted through
// request routing, then the network gone and back.

import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { buildOnlineSite, stubTagPath, testAnalyticsId, testHost } from './online-site';
import { screenshotPath } from './screenshots';
import { callHarness, until } from './pageHelpers';
import { byPath, scriptApi } from './scriptedApi';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));

const bulletin = {
  id: 7,
  title: 'Cúp nước tối nay',
  body: 'Tổ dân phố báo:\nTừ 20 giờ tối nay cúp nước tới sáng mai.\nBà con nhớ hứng nước sẵn nha.',
  created_at: '2026-10-01T02:00:00Z',
};

/** The analytics commands the page gave its tag, as plain lists. */
const tagCommands = (page: Page) =>
  page.evaluate(() => ((window as unknown as { dataLayer?: IArguments[] }).dataLayer ?? []).map((args) => Array.from(args)));

async function eventsNamed(page: Page, name: string): Promise<Record<string, unknown>[]> {
  return (await tagCommands(page))
    .filter((command) => command[0] === 'event' && command[1] === name)
    .map((command) => command[2] as Record<string, unknown>);
}

const harness = <T>(page: Page, fn: string, ...args: unknown[]): Promise<T> => callHarness<T>(page, 'onlineHarness', fn, ...args);

export default async function online({ browser, context, page, pageErrors }: BrowserTestContext): Promise<void> {
  const out = await mkdtemp(join(tmpdir(), 'qnvl-online-site-'));
  try {
    await buildOnlineSite(out, { entry: join(here, 'online-harness.ts') });
    const server = await serveDir(out);
    try {
      let config: Record<string, unknown> = { at: 1_790_800_000_000, bulletin, suspend: null, targets: [] };
      const requests = await scriptApi(
        context,
        byPath(() => ({
          '/api/config': [200, config],
          '/api/me': [200, { uid: 321 }],
        })),
      );
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(server.baseUrl);

      // Online: the configuration with its hello, the registration, the tag and a bulletin.
      await until('the configuration request', async () => requests.some((r) => r.path.startsWith('/api/config')));
      const hello = new URL(`https://x${requests.find((r) => r.path.startsWith('/api/config'))!.path}`).searchParams;
      assert.deepEqual([...hello.keys()], ['d', 'b', 'p', 'h', 'n', 'o']);
      assert.equal(hello.get('p'), 'web');
      assert.equal(hello.get('h'), '127.0.0.1');
      await until('the player registration', async () => requests.some((r) => r.method === 'POST' && r.path === '/api/me'));
      assert.equal(JSON.parse(requests.find((r) => r.path === '/api/me')!.body!).name, 'Tèo');
      await until('the stored player id', async () => (await page.evaluate(() => localStorage.getItem('quenvale/uid'))) === '321');
      const commands = await tagCommands(page);
      assert.ok(commands.some((c) => c[0] === 'config' && c[1] === testAnalyticsId), 'the tag was not configured');
      assert.ok(await page.evaluate((src) => !!document.querySelector(`script[src^="${src}"]`), stubTagPath));
      assert.deepEqual((await eventsNamed(page, 'game_start'))[0]?.display_mode, 'browser');
      await until('the bulletin', async () => (await page.locator('#qnvl-bulletin').count()) === 1);
      assert.match(await page.locator('#qnvl-bulletin').innerText(), /BẢN TIN KHU PHỐ[\s\S]*Cúp nước tối nay[\s\S]*hứng nước sẵn/);
      await page.screenshot({ path: await screenshotPath('online-bulletin') });
      await page.locator('#qnvl-bulletin button').click();
      assert.equal(await page.locator('#qnvl-bulletin').count(), 0);

      // A maintenance pause stands the world still until it is lifted.
      config = { ...config, suspend: { until: Date.now() + 2 * 3600_000, message: 'Nâng cấp máy chủ, chờ chút nha!' } };
      await harness(page, 'fetchRemoteConfig', true);
      assert.ok(await harness<boolean>(page, 'paused'));
      const heldAt = await harness<number>(page, 'steps');
      await page.waitForTimeout(300);
      assert.equal(await harness<number>(page, 'steps'), heldAt, 'the world stepped during the pause');
      assert.match(await page.locator('#qnvl-suspend').innerText(), /Game tạm nghỉ[\s\S]*Nâng cấp máy chủ[\s\S]*Dự kiến mở lại lúc/);
      await page.screenshot({ path: await screenshotPath('online-suspend') });
      config = { ...config, suspend: null };
      await harness(page, 'fetchRemoteConfig', true);
      assert.equal(await page.locator('#qnvl-suspend').count(), 0);

      // Offline: the cached record, events kept, no error, the world goes on; back online they go out queued.
      await context.setOffline(true);
      const before = await harness<number>(page, 'steps');
      const cached = await harness<{ at: number }>(page, 'fetchRemoteConfig', true);
      assert.equal(cached.at, 1_790_800_000_000);
      await harness(page, 'track', 'offline_probe', { n: 1 });
      const queue = await page.evaluate(() => JSON.parse(localStorage.getItem('qnvl-ga-queue') ?? '[]'));
      assert.deepEqual(queue.map((entry: unknown[]) => entry[0]), ['offline_probe']);
      assert.deepEqual(await eventsNamed(page, 'offline_probe'), []);
      await page.waitForTimeout(500);
      assert.ok((await harness<number>(page, 'steps')) > before, 'the world stood still offline');
      await context.setOffline(false);
      await until('the queued event', async () => (await eventsNamed(page, 'offline_probe')).length === 1);
      const [sent] = await eventsNamed(page, 'offline_probe');
      assert.equal(sent.queued, 1);
      assert.equal(sent.queued_min, 0);
      assert.equal(sent.n, 1);

      // A start without the maker's server or the tag: the built-in record, and no error.
      const cut = await browser.newContext();
      try {
        await cut.route(`https://${testHost}/**`, (route) => route.abort('internetdisconnected'));
        await cut.route(`**${stubTagPath}*`, (route) => route.abort('blockedbyclient'));
        const lonely = await cut.newPage();
        const lonelyErrors: Error[] = [];
        lonely.on('pageerror', (error) => lonelyErrors.push(error));
        await lonely.goto(server.baseUrl);
        await lonely.waitForTimeout(2500);
        const defaults = await harness<{ moveDeadline: number; suspend: null }>(lonely, 'cachedRemoteConfig');
        assert.equal(defaults.moveDeadline, 1_790_765_484_340);
        assert.equal(await lonely.locator('#qnvl-suspend, #qnvl-bulletin').count(), 0);
        assert.ok((await harness<number>(lonely, 'steps')) > 0);
        assert.deepEqual(lonelyErrors, []);
      } finally {
        await cut.close();
      }
      // The update offers, drawn over the page.
      await harness(page, 'offerBundle');
      assert.equal(await page.locator('#update-text').innerText(), 'Đã có phiên bản mới');
      await page.locator('#update-banner').screenshot({ path: await screenshotPath('online-banner') });
      await page.locator('#update-banner button').click();
      await until('the restart request', async () => (await page.locator('#update-text').innerText()) === 'Tắt hẳn game rồi mở lại để cập nhật');
      await page.locator('#update-banner').screenshot({ path: await screenshotPath('online-banner-restart') });
      await harness(page, 'showStoreNotice', 'Có bản app mới trên cửa hàng — cập nhật để chơi mượt nhất nha!');
      await until('the store notice', async () => (await page.getByText('Có bản app mới trên cửa hàng').count()) === 1);
      await harness(page, 'offerInstaller');
      assert.match(await page.locator('#qnvl-native-update').innerText(), /Có bản app mới\s+0\.1\.8 → 0\.1\.10[\s\S]*giữ nguyên/);
      await page.screenshot({ path: await screenshotPath('online-offers') });
      assert.deepEqual(pageErrors, []);
    } finally {
      await server.close();
    }
  } finally {
    await rm(out, { recursive: true, force: true });
  }
}

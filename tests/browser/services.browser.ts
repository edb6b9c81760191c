// The player services in a browser: a device move between two browser
// contexts over a scripted maker's host, the bug report with its dialogs, a
// push delivered through the DevTools protocol, and the notification ask and
// panel, each drawn for a look.

import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { gunzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { BrowserContext, Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { buildOnlineSite } from './online-site';
import { callHarness, until } from './pageHelpers';
import { screenshotPath } from './screenshots';
import { scriptApi, type ApiRequest } from './scriptedApi';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const phoneSave = JSON.stringify({ v: 4, name: 'Tèo', day: 12, coins: 34567.4 });
const laptopSave = JSON.stringify({ v: 4, name: 'Tèo', day: 2, coins: 90 });

const harness = <T>(page: Page, fn: string, ...args: unknown[]): Promise<T> => callHarness<T>(page, 'servicesHarness', fn, ...args);
const moveCard = (page: Page) => page.locator('.qnvl-move[data-move="device"]');

/** The maker's server: configuration, bug reports and transfers, kept in memory for every context. */
function makerServer() {
  const envelopes = new Map<string, { iv: string; data: string }>();
  const acks = new Map<string, string>();
  const requests: ApiRequest[] = [];
  const answer = (request: ApiRequest): [number, unknown] | undefined => {
    const path = request.path.split('?')[0];
    if (path === '/api/config') return [200, { at: 1_790_900_000_000 }];
    if (path === '/api/bug') return [200, { ok: true, id: 42 }];
    if (path === '/api/push/status') return [200, { subscribed: false, updatedAt: null }];
    if (path === '/api/transfer' && request.method === 'POST') {
      const envelope = JSON.parse(request.body!) as { id: string; iv: string; data: string };
      envelopes.set(envelope.id, envelope);
      return [200, { ok: true }];
    }
    const transfer = /^\/api\/transfer\/([0-9a-f]{64})(\/(status|ack|undo))?$/.exec(path);
    if (!transfer) return undefined;
    const [, id, , what] = transfer;
    if (what === 'ack') acks.set(id, JSON.parse(request.body!).sum);
    if (what === 'status') return [200, { ackSum: acks.get(id) ?? null, used: envelopes.has(id) }];
    if (what) return [200, {}];
    return envelopes.has(id) ? [200, envelopes.get(id)] : [404, { error: 'gone' }];
  };
  return { requests, route: (context: BrowserContext) => scriptApi(context, answer, requests) };
}

async function openWith(context: BrowserContext, url: string, save: string | null): Promise<Page> {
  if (save) await context.addInitScript((text) => localStorage.getItem('quenvale/save/v3') ?? localStorage.setItem('quenvale/save/v3', text), save);
  const page = await context.newPage();
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => 'servicesHarness' in window);
  return page;
}

async function deviceMove(browser: BrowserTestContext['browser'], url: string, server: ReturnType<typeof makerServer>): Promise<void> {
  const phone = await browser.newContext();
  const laptop = await browser.newContext();
  try {
    await server.route(phone);
    await server.route(laptop);
    await phone.grantPermissions(['clipboard-read', 'clipboard-write']);
    const sender = await openWith(phone, url, phoneSave);
    await harness(sender, 'openDeviceMove');
    await moveCard(sender).getByText('Chuyển đi', { exact: true }).waitFor();
    await sender.screenshot({ path: await screenshotPath('services-move-home') });
    await moveCard(sender).getByText('Chuyển đi', { exact: true }).click();
    await moveCard(sender).getByText('Mã chuyển nhà').waitFor({ timeout: 30_000 });
    await until('the QR code', async () => (await moveCard(sender).locator('svg').count()) === 1);
    const code = await sender.evaluate(() => localStorage.getItem('quenvale/instance-move-code'));
    assert.match(code ?? '', /^[23456789ABCDEFGHJKMNPQRSTUVWXYZ]{8}$/);
    assert.equal(await sender.evaluate(() => navigator.clipboard.readText()), code);
    await sender.screenshot({ path: await screenshotPath('services-move-code') });

    const receiver = await openWith(laptop, url, laptopSave);
    await harness(receiver, 'openDeviceMove');
    await moveCard(receiver).getByText('Chuyển đến đây', { exact: true }).click();
    await moveCard(receiver).locator('input').fill(`${code!.slice(0, 4).toLowerCase()}${code!.slice(4)}`);
    assert.match(await moveCard(receiver).innerText(), /Máy này đang có dữ liệu \(ngày 2 · 90k\)\./);
    await receiver.screenshot({ path: await screenshotPath('services-move-receive') });
    await moveCard(receiver).getByText('Thay bằng dữ liệu máy kia').click();
    await moveCard(receiver).getByText('Nhận xong!').waitFor({ timeout: 30_000 });
    assert.match(await moveCard(receiver).innerText(), /Dữ liệu mới: ngày 12 · 34\.567k\./);
    await receiver.screenshot({ path: await screenshotPath('services-move-received') });
    assert.equal(await receiver.evaluate(() => localStorage.getItem('quenvale/save/v3')), phoneSave);
    assert.equal(await receiver.evaluate(() => localStorage.getItem('quenvale/save/v3/before-move')), laptopSave);
    await until('the receipt', async () => (await harness(sender, 'moveStatus', code)) === 'ok');

    // A save of a newer format asks for an update and leaves the laptop's game alone.
    await sender.evaluate(() => localStorage.setItem('quenvale/save/v3', JSON.stringify({ v: 9, day: 1, coins: 1 })));
    await moveCard(sender).getByText('Xong').click();
    await harness(sender, 'openDeviceMove');
    await moveCard(sender).getByText('Chuyển đi', { exact: true }).click();
    await until('a second code', async () => (await sender.evaluate(() => localStorage.getItem('quenvale/instance-move-code'))) !== code);
    const newer = await sender.evaluate(() => localStorage.getItem('quenvale/instance-move-code'));
    await receiver.reload();
    await receiver.waitForFunction(() => 'servicesHarness' in window);
    await harness(receiver, 'openDeviceMove');
    await moveCard(receiver).getByText('Chuyển đến đây', { exact: true }).click();
    await moveCard(receiver).locator('input').fill(newer!);
    await moveCard(receiver).getByText('Thay bằng dữ liệu máy kia').click();
    await moveCard(receiver).getByText('Cần cập nhật game').waitFor({ timeout: 30_000 });
    await receiver.screenshot({ path: await screenshotPath('services-move-update') });
    assert.equal(await receiver.evaluate(() => localStorage.getItem('quenvale/save/v3')), phoneSave);
  } finally {
    await phone.close();
    await laptop.close();
  }
}

async function bugReport(page: Page, server: ReturnType<typeof makerServer>): Promise<void> {
  await harness(page, 'openReport');
  const dialog = page.locator('#qnvl-bug');
  await dialog.locator('textarea').fill('Khách đứng kẹt ở quầy bánh mì');
  await page.screenshot({ path: await screenshotPath('services-bug-dialog') });
  await dialog.getByText('Gửi admin').click();
  await dialog.getByText('Đã gửi cho admin (mã #42). Cảm ơn bạn!').waitFor();
  await page.screenshot({ path: await screenshotPath('services-bug-sent') });
  const upload = server.requests.find((request) => request.path.startsWith('/api/bug?'))!;
  const query = new URL(`https://x${upload.path}`).searchParams;
  assert.equal(query.get('e'), 'gzip');
  assert.equal(query.get('note'), 'Khách đứng kẹt ở quầy bánh mì');
  const report = JSON.parse(gunzipSync(upload.bytes!).toString('utf8'));
  assert.equal(report.note, 'Khách đứng kẹt ở quầy bánh mì');
  assert.match(report.report, /^QNVL báo lỗi · v/);
  assert.equal(report.save, phoneSave);
  await until('the dialog to close', async () => (await dialog.count()) === 0);
  assert.equal(await harness(page, 'reportOpen'), false);

  await harness(page, 'openReport');
  await page.locator('#qnvl-bug').getByText('Xem chi tiết kỹ thuật').click();
  const status = page.locator('#qnvl-status');
  assert.match(await status.locator('textarea').inputValue(), /NGƯỜI TRÊN MÀN \(\d+\):[\s\S]*— HẾT · \d+ dòng —$/);
  await page.screenshot({ path: await screenshotPath('services-bug-status') });
  await status.getByText('Đóng').click();
  assert.equal(await harness(page, 'reportOpen'), false);
}

/** A push delivered to the page's worker through the DevTools protocol, shown and told to the page. */
async function devtoolsPush(page: Page, context: BrowserContext, server: ReturnType<typeof makerServer>): Promise<void> {
  await until('the service worker', () => page.evaluate(() => navigator.serviceWorker.ready.then((registration) => !!registration.active)));
  const cdp = await context.newCDPSession(page);
  const registration = new Promise<string>((resolve) => {
    cdp.on('ServiceWorker.workerRegistrationUpdated', ({ registrations }) => {
      const found = registrations.find((r: { isDeleted: boolean }) => !r.isDeleted);
      if (found) resolve(found.registrationId);
    });
  });
  await cdp.send('ServiceWorker.enable');
  const configsBefore = server.requests.filter((request) => request.path.startsWith('/api/config')).length;
  await cdp.send('ServiceWorker.deliverPushMessage', {
    origin: new URL(page.url()).origin,
    registrationId: await registration,
    data: JSON.stringify({ title: 'Có quà cho bạn', body: 'Vào nhận 50k nè!', tag: 'qnvl-gift' }),
  });
  await until('the notification', async () =>
    page.evaluate(async () => (await (await navigator.serviceWorker.ready).getNotifications()).some((n) => n.title === 'Có quà cho bạn')),
  );
  const shown = await page.evaluate(async () => (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => [n.body, n.tag]));
  assert.deepEqual(shown, [['Vào nhận 50k nè!', 'qnvl-gift']]);
  await until('the fresh configuration', async () => server.requests.filter((request) => request.path.startsWith('/api/config')).length > configsBefore);
  assert.ok(await page.evaluate(async () => !!(await (await caches.open('mailbox-qnvl')).match('/__check'))));
  await cdp.detach();
}

async function notificationViews(page: Page, context: BrowserContext): Promise<void> {
  await harness(page, 'showPushAsk');
  await page.locator('#qnvl-push-ask').waitFor();
  await page.screenshot({ path: await screenshotPath('services-push-ask') });
  await page.locator('#qnvl-push-ask').getByText('Để sau').click();
  await context.clearPermissions();
  await harness(page, 'showPushPanel');
  await page.locator('#qnvl-push-panel').getByText('Chưa có máy này').waitFor();
  await page.screenshot({ path: await screenshotPath('services-push-panel') });
  assert.match(await page.locator('#qnvl-push-panel').innerText(), /Máy này\s+Chưa bật\s+Máy chủ\s+Chưa có máy này/);
  await page.locator('#qnvl-push-panel').getByText('Đóng').click();
}

export default async function services({ browser, context, page, pageErrors }: BrowserTestContext): Promise<void> {
  const out = await mkdtemp(join(tmpdir(), 'qnvl-services-site-'));
  try {
    await buildOnlineSite(out, { entry: join(here, 'services-harness.ts') });
    const server = await serveDir(out);
    try {
      const maker = makerServer();
      await deviceMove(browser, server.baseUrl, maker);
      await maker.route(context);
      await context.grantPermissions(['notifications']);
      await context.addInitScript((text) => localStorage.setItem('quenvale/save/v3', text), phoneSave);
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(server.baseUrl);
      await page.waitForFunction(() => 'servicesHarness' in window);
      await bugReport(page, maker);
      await devtoolsPush(page, context, maker);
      await notificationViews(page, context);
      assert.deepEqual(pageErrors, []);
    } finally {
      await server.close();
    }
  } finally {
    await rm(out, { recursive: true, force: true });
  }
}

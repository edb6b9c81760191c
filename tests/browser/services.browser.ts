// The player services in a browser: the bug report with its dialogs and
// upload, a push delivered through the DevTools protocol, and the
// notification ask and panel, each drawn for a look (the device move has a
// test of its own).

import assert from 'node:assert/strict';
import { gunzipSync } from 'node:zlib';
import type { BrowserContext, Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { until } from './pageHelpers';
import { screenshotPath } from './screenshots';
import { harness, makerServer, phoneSave, withServicesSite, type MakerServer } from './services-maker';

async function bugReport(page: Page, server: MakerServer): Promise<void> {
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
async function devtoolsPush(page: Page, context: BrowserContext, server: MakerServer): Promise<void> {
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

export default async function services({ context, page, pageErrors }: BrowserTestContext): Promise<void> {
  await withServicesSite(async (url) => {
    const maker = makerServer();
    await maker.route(context);
    await context.grantPermissions(['notifications']);
    await context.addInitScript((text) => localStorage.setItem('quenvale/save/v3', text), phoneSave);
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(url);
    await page.waitForFunction(() => 'servicesHarness' in window);
    await bugReport(page, maker);
    await devtoolsPush(page, context, maker);
    await notificationViews(page, context);
    assert.deepEqual(pageErrors, []);
  });
}

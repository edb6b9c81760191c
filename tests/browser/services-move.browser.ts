// The device move in a browser: a game carried between two browser contexts
// over a scripted maker's host, with its code, QR code and clipboard, and a
// save of a newer format that asks for an update; each view drawn for a look.

import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { until } from './pageHelpers';
import { screenshotPath } from './screenshots';
import { harness, makerServer, openWith, phoneSave, withServicesSite, type MakerServer } from './services-maker';

const laptopSave = JSON.stringify({ v: 4, name: 'Tèo', day: 2, coins: 90 });
const moveCard = (page: Page) => page.locator('.qnvl-move[data-move="device"]');

async function deviceMove(browser: BrowserTestContext['browser'], url: string, server: MakerServer): Promise<void> {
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

export default async function servicesMove({ browser }: BrowserTestContext): Promise<void> {
  await withServicesSite((url) => deviceMove(browser, url, makerServer()));
}

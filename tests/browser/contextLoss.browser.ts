import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';

/** A lost WebGL context makes the page remember a lower tier and reload itself. */
export default async function contextLoss({ page, url }: BrowserTestContext): Promise<void> {
  await page.goto(url('/'));
  await page.waitForSelector('#app > canvas', { timeout: 60_000 });
  const reloaded = page.waitForEvent('load', { timeout: 60_000 });
  const lost = await page.evaluate(() => {
    const canvas = document.querySelector<HTMLCanvasElement>('#app > canvas')!;
    const gl = canvas.getContext('webgl2') ?? canvas.getContext('webgl');
    const loser = gl?.getExtension('WEBGL_lose_context');
    if (!loser) return false;
    (window as unknown as { beforeLoss: boolean }).beforeLoss = true;
    loser.loseContext();
    return true;
  });
  assert.ok(lost, 'the page renders with WebGL, whose context can be lost');
  await reloaded;
  await page.waitForSelector('#app > canvas', { timeout: 60_000 });
  const after = await page.evaluate(() => ({
    fresh: !(window as unknown as { beforeLoss?: boolean }).beforeLoss,
    tier: localStorage.getItem('quenvale/gl-safe'),
  }));
  assert.deepEqual(after, { fresh: true, tier: 'lite' });
}

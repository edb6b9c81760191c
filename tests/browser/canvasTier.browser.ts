import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { skipToWork } from './pageHelpers';
import { screenshotPath } from './screenshots';
import { startNamedGame } from './stageControls';

interface CanvasTierWindow {
  app: { renderer: { name: string } };
  scene: { art: { pages: Map<number, Array<{ source: { resource?: { width: number } } }>> } };
}

/**
 * On the canvas tier, which a device falls to after lost WebGL contexts, the
 * renderer draws every texture from its canvas: a new game plays there with
 * every shared picture page on a canvas the renderer can draw from.
 */
export default async function canvasTier({ page, url, pageErrors }: BrowserTestContext): Promise<void> {
  await page.addInitScript(() => localStorage.setItem('quenvale/gl-safe', 'canvas'));
  await page.setViewportSize({ width: 1280, height: 800 });
  await startNamedGame(page, url('/'), 'Lan');
  await skipToWork(page);
  await page.waitForTimeout(2_000);
  const drawn = await page.evaluate(() => {
    const { app, scene } = window as unknown as CanvasTierWindow;
    const pages = [...scene.art.pages.values()].flat();
    return { renderer: app.renderer.name, pages: pages.length, onCanvas: pages.filter((p) => (p.source.resource?.width ?? 0) > 0).length };
  });
  assert.equal(drawn.renderer, 'canvas');
  assert.ok(drawn.pages > 0, 'the street baked pictures into shared pages');
  assert.equal(drawn.onCanvas, drawn.pages, 'every shared page has a canvas for the canvas renderer');
  await page.screenshot({ path: await screenshotPath('canvas-tier-street') });
  assert.deepEqual(pageErrors.map(String), []);
}

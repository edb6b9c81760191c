import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';

const sheet = fileURLToPath(new URL('../../src/boot/hudPage/hudSheet.ts', import.meta.url));
const shots = fileURLToPath(new URL('../../build/browser-shots/', import.meta.url));

export type Screen = 'title' | 'fresh' | 'name' | 'pause' | 'hud' | 'panel' | 'decision';

declare global {
  interface Window {
    mountScreen(screen: Screen): Promise<void>;
    runFrames(n: number): Promise<void>;
    controlCentre(label: string): { x: number; y: number } | null;
    hudPageOpen(): boolean;
  }
}

/** The sheet's page: the game's fonts, a stage mount and the safe-area element, as the page shell has them. */
const sheetHtml = `<!doctype html><html lang="vi"><head><meta charset="utf-8"><style>
@font-face { font-family: 'Mali'; font-weight: 700; src: url('/fonts/Mali-Bold.ttf'); }
@font-face { font-family: 'Mali'; font-weight: 600; src: url('/fonts/Mali-SemiBold.ttf'); }
@font-face { font-family: 'Baloo 2'; font-weight: 700; src: url('/fonts/Baloo2-Bold.ttf'); }
html, body { margin: 0; height: 100%; overflow: hidden; background: #2b211b; }
#app { position: fixed; inset: 0; } canvas { display: block; }
#safe { position: fixed; inset: 0; visibility: hidden; pointer-events: none; }
</style></head><body><div id="app"></div><div id="safe"></div></body></html>`;

/** Opens the HUD's development page (src/boot/hudPage/hudSheet.ts, or the modules given) at a viewport size. */
export async function openSheet({ page, url }: BrowserTestContext, width: number, height: number, modules: readonly string[] = [sheet]): Promise<void> {
  const script = await pageScript(modules);
  await page.setViewportSize({ width, height });
  await page.route(url('hud-sheet.html'), (route) => route.fulfill({ contentType: 'text/html', body: sheetHtml }));
  await page.goto(url('hud-sheet.html'));
  await page.addScriptTag({ content: script });
}

/** Mounts a screen on the sheet. */
export async function mount(page: Page, screen: Screen): Promise<void> {
  await page.evaluate((s) => window.mountScreen(s), screen);
}

/** Saves what the page shows as build/browser-shots/hud-<name>.png, to look at. */
export async function shoot(page: Page, name: string, fullPage = false): Promise<void> {
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: `${shots}hud-${name}.png`, fullPage });
}

/** Clicks the middle of the labelled canvas control with the mouse. */
export async function tap(page: Page, label: string): Promise<void> {
  const at = await page.evaluate((l) => window.controlCentre(l), label);
  assert.ok(at, `no control labelled ${label}`);
  await page.mouse.click(at.x, at.y);
}

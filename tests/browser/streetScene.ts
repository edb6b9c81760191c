// What the street scene's browser tests share: the harness bundled into a
// page of the served site, so the game's fonts load from /fonts/.
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import type * as Harness from '../../src/boot/streetPage/streetHarness';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';

declare global {
  interface Window {
    street: Harness.Street;
    openStreet: typeof Harness.openStreet;
    stepStreet: typeof Harness.stepStreet;
    runToHour: typeof Harness.runToHour;
    setHour: typeof Harness.setHour;
    worldText: typeof Harness.worldText;
    headlessText: typeof Harness.headlessText;
  }
}

const harness = fileURLToPath(new URL('../../src/boot/streetPage/streetHarness.ts', import.meta.url));
/** The page scripts made so far, by the extra modules they also hold. */
const scripts = new Map<string, Promise<string>>();

const fontFaces = `
  @font-face { font-family: 'Mali'; font-weight: 700; src: url('/fonts/Mali-Bold.ttf'); }
  @font-face { font-family: 'Mali'; font-weight: 600; src: url('/fonts/Mali-SemiBold.ttf'); }
  @font-face { font-family: 'Baloo 2'; font-weight: 700; src: url('/fonts/Baloo2-Bold.ttf'); }
  html, body { margin: 0; background: #2b211b; }
  canvas { display: block; }
`;

/**
 * A blank page of the site with the game's fonts and the street harness on
 * `window`, and the exports of any `extra` modules, bundled with it so they
 * share one copy of every library.
 */
export async function streetPage({ page, url }: Pick<BrowserTestContext, 'page' | 'url'>, extra: readonly string[] = []): Promise<Page> {
  const key = extra.join('\n');
  let script = scripts.get(key);
  if (!script) {
    script = pageScript([harness, ...extra]);
    scripts.set(key, script);
  }
  await page.goto(url('manifest.webmanifest'));
  await page.setContent(`<!doctype html><html lang="vi"><head><meta charset="utf-8"><style>${fontFaces}</style></head><body></body></html>`);
  await page.addScriptTag({ content: await script });
  return page;
}

/** Frames of one length, in ms. */
export function frames(count: number, ms = 1000 / 60): number[] {
  return Array<number>(count).fill(ms);
}

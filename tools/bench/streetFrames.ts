// `npm run bench:street`: a busy street at 1280 × 800 in headless Chromium
// (WebGL in software), beside a bare PixiJS page in the same run, against
// the built dist/. It prints the median and 95th percentile of whole frames
// (world steps, the scene's render and the draw submitted), of the same with
// the draw waited for (software WebGL makes that slow), of the same with no
// layer drawn and with only the screen-sized backdrop drawn (the floor under
// any draw) and of the scene's render alone, with the ratios to the bare
// page; the frames per second of the real page after a new game beside the
// bare page's; and the quality governor on a high-density window stepping
// down after slow samples, with the frame time before and after. Figures to
// compare, not a test.

import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Browser } from 'playwright-core';
// @ts-expect-error The browser runner's launcher is a plain script without type declarations.
import { launchChromium } from '../../tests/browser/launchChromium.mjs';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from '../../tests/browser/serveDir.mjs';
import { streetPage } from '../../tests/browser/streetScene';
import type * as Harness from '../../src/boot/streetPage/streetHarness';
import type * as Governed from '../../src/boot/streetPage/governedStreet';
import { bareFps, bareFrames, routeBarePage } from './barePage';
import { countFrames, FPS_SPAN_MS, NEW_GAME_SETTLE_MS } from './pageFrames';
import { installStreetLayers } from './streetLayers';

declare global {
  interface Window {
    openBusyStreet: typeof Harness.openBusyStreet;
    timedFrame: typeof Harness.timedFrame;
    governStreet: typeof Governed.governStreet;
    perf?: { fps: number };
  }
}

const dist = fileURLToPath(new URL('../../dist', import.meta.url));
const governed = fileURLToPath(new URL('../../src/boot/streetPage/governedStreet.ts', import.meta.url));
const WARM_UP_FRAMES = 120;
const MEASURED_FRAMES = 300;
const EXTRA_WALKERS = 40;
const FLOOR_WARM_UP_FRAMES = 10;
const GOVERNOR_SETTLE_FRAMES = 30;
const GOVERNOR_FRAMES = 100;
const VIEW = { width: 1280, height: 800 };

function percentile(sorted: readonly number[], p: number): number {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

const sortedOf = (values: readonly number[]) => [...values].sort((a, b) => a - b);

type Url = (path?: string) => string;

async function busyStreet(browser: Browser, url: Url) {
  const page = await browser.newPage({ viewport: VIEW });
  await streetPage({ page, url });
  await page.evaluate(installStreetLayers);
  return page.evaluate(
    async ([warmUp, measured, extra, floorWarmUp]: number[]) => {
      const street = await window.openBusyStreet(extra);
      const { sim, scene } = street;
      const renders: number[] = [];
      const render = scene.render.bind(scene);
      scene.render = (dt, t) => {
        const start = performance.now();
        render(dt, t);
        renders.push(performance.now() - start);
      };
      const submitted: number[] = [];
      const drawn: number[] = [];
      for (let i = 0; i < warmUp; i++) window.timedFrame(street);
      renders.length = 0;
      for (let i = 0; i < measured; i++) {
        const frame = window.timedFrame(street);
        submitted.push(frame.submitted);
        drawn.push(frame.drawn);
      }
      const sceneRenders = [...renders];
      const crowd = { people: sim.people.length, vehicles: sim.vehicles.length };
      // The floor under any draw: the frame with no layer drawn, then with only the one screen-sized backdrop.
      const layers = window.streetLayers(scene);
      const every = Object.values(layers).flat();
      const drawnWith = (shown: readonly { renderable: boolean }[]) => {
        for (const part of every) part.renderable = shown.includes(part);
        for (let i = 0; i < floorWarmUp; i++) window.timedFrame(street);
        return Array.from({ length: measured }, () => window.timedFrame(street).drawn);
      };
      const nothingDrawn = drawnWith([]);
      const backdropOnly = drawnWith(layers.backdrop);
      for (const part of every) part.renderable = true;
      return { submitted, drawn, renders: sceneRenders, nothingDrawn, backdropOnly, ...crowd };
    },
    [WARM_UP_FRAMES, MEASURED_FRAMES, EXTRA_WALKERS, FLOOR_WARM_UP_FRAMES],
  );
}

/** A high-density window (device ratio 2) on this software renderer, under the game's governor. */
async function governorSteps(browser: Browser, url: Url) {
  const page = await browser.newPage({ viewport: VIEW, deviceScaleFactor: 2 });
  await streetPage({ page, url }, [governed]);
  return page.evaluate(async ([extra, settleFrames, measuredFrames]: number[]) => {
    const street = await window.openBusyStreet(extra);
    const { governor } = window.governStreet(street);
    const renderer = street.app.renderer;
    const drawn = (n: number) => Array.from({ length: n }, () => window.timedFrame(street).drawn).sort((a, b) => a - b);
    const p50 = (sorted: number[]) => sorted[Math.floor(sorted.length / 2)];
    // Long windows after a settling run: a loaded machine's noise is the size of the step's gain over a few frames.
    const settled = () => {
      drawn(settleFrames);
      return { tier: governor.tierName, resolution: renderer.resolution, p50: p50(drawn(measuredFrames)) };
    };
    const before = settled();
    // One sample a second of the page's clock, as the page's sampler gives them; the first after the governor's settling time.
    let now = performance.now() + 4_000;
    const samples: number[] = [];
    while (governor.tierName === before.tier && samples.length < 10) {
      const frames = drawn(20);
      const fps = 1000 / (frames.reduce((a, b) => a + b, 0) / frames.length);
      samples.push(Math.round(fps * 10) / 10);
      governor.sample(fps, 1000 / frames[frames.length - 1], now);
      now += 1_000;
    }
    const after = settled();
    return { before, after, samples };
  }, [EXTRA_WALKERS, GOVERNOR_SETTLE_FRAMES, GOVERNOR_FRAMES]);
}

/** The real page's frames per second on the street after a new game. */
async function newGameFps(browser: Browser, url: Url): Promise<number> {
  const context = await browser.newContext({ viewport: VIEW });
  try {
    const page = await context.newPage();
    await page.addInitScript(() => {
      (window as { __noPrologue?: boolean }).__noPrologue = true;
    });
    await page.goto(url('/'));
    await page.waitForFunction(() => 'startGame' in window, null, { timeout: 120_000 });
    await page.evaluate(() => {
      void (window as unknown as { startGame(fresh: boolean, name: string): Promise<void> }).startGame(true, 'Bé Na');
    });
    await page.waitForTimeout(NEW_GAME_SETTLE_MS);
    // Awaited here, not returned: the context closes in `finally`, and a count
    // still running then is cut off and its rejection left unhandled.
    return await page.evaluate(countFrames, FPS_SPAN_MS);
  } finally {
    await context.close();
  }
}

export async function main(): Promise<void> {
  if (!existsSync(`${dist}/index.html`)) throw new Error('dist/ is not built: run `npm run build` first');
  const server = await serveDir(dist);
  const browser: Browser = await launchChromium();
  try {
    const url: Url = (path = '') => new URL(path, server.baseUrl).href;
    const barePage = await browser.newPage({ viewport: VIEW });
    await routeBarePage(barePage, url);
    const bare = sortedOf(await bareFrames(barePage, url, WARM_UP_FRAMES, MEASURED_FRAMES));
    const bareRate = await bareFps(barePage, url, FPS_SPAN_MS);
    await barePage.close();

    const figures = await busyStreet(browser, url);
    // A page that dies under a loaded machine leaves the other figures standing.
    const gameRate = await newGameFps(browser, url).catch((error: unknown) => {
      console.log(`street after a new game: not measured (${String(error).split('\n')[0]})`);
      return Number.NaN;
    });
    const governor = await governorSteps(browser, url);

    const ms = (value: number) => `${value.toFixed(2)} ms`;
    const line = (name: string, values: number[], withRatio = false) => {
      const sorted = sortedOf(values);
      const ratios = withRatio ? ` (×${(percentile(sorted, 0.5) / percentile(bare, 0.5)).toFixed(2)}, ×${(percentile(sorted, 0.95) / percentile(bare, 0.95)).toFixed(2)} the bare page)` : '';
      console.log(`  ${name}: p50 ${ms(percentile(sorted, 0.5))}, p95 ${ms(percentile(sorted, 0.95))}${ratios}`);
    };
    console.log(`bare PixiJS page 1280×800, one sprite, ${MEASURED_FRAMES} frames`);
    console.log(`  frame, draw waited for: p50 ${ms(percentile(bare, 0.5))}, p95 ${ms(percentile(bare, 0.95))}`);
    console.log(`busy street 1280×800, ${figures.people} people, ${figures.vehicles} vehicles, ${MEASURED_FRAMES} frames`);
    line('frame, draw submitted', figures.submitted);
    line('frame, draw waited for', figures.drawn, true);
    line('frame, draw waited for, no layer drawn', figures.nothingDrawn, true);
    line('frame, draw waited for, only the backdrop drawn', figures.backdropOnly, true);
    line('scene render', figures.renders);
    console.log(`frames per second, ${FPS_SPAN_MS / 1000} s: bare page ${bareRate.toFixed(1)}, street after a new game ${gameRate.toFixed(1)} (×${(gameRate / bareRate).toFixed(2)})`);
    const { before, after, samples } = governor;
    console.log(
      `governor, device ratio 2: tier ${before.tier} at ${before.resolution}× p50 ${ms(before.p50)}; after samples of ${samples.join(', ')} fps ` +
        `tier ${after.tier} at ${after.resolution}× p50 ${ms(after.p50)} (×${(after.p50 / before.p50).toFixed(2)})`,
    );
  } finally {
    await browser.close();
    await server.close();
  }
}

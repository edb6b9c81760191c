// `npm run bench:street`: the frame time of a busy street at 1280 × 800 in
// headless Chromium (WebGL in software), against the built dist/. It prints
// the median and the 95th percentile of whole frames (world steps, the
// scene's render and the draw submitted), of the same with the draw waited
// for (software WebGL makes that slow), and of the scene's render alone; a
// figure to compare, not a test.

import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
// @ts-expect-error The browser runner's launcher is a plain script without type declarations.
import { launchChromium } from '../../tests/browser/launchChromium.mjs';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from '../../tests/browser/serveDir.mjs';
import { streetPage } from '../../tests/browser/streetScene';

const dist = fileURLToPath(new URL('../../dist', import.meta.url));
const WARM_UP_FRAMES = 240;
const MEASURED_FRAMES = 600;
const EXTRA_WALKERS = 40;

function percentile(sorted: readonly number[], p: number): number {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

export async function main(): Promise<void> {
  if (!existsSync(`${dist}/index.html`)) throw new Error('dist/ is not built: run `npm run build` first');
  const server = await serveDir(dist);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const url = (path = '') => new URL(path, server.baseUrl).href;
    await streetPage({ page, url });
    const figures = await page.evaluate(
      async ([warmUp, measured, extra]: number[]) => {
        const street = await window.openStreet({ seed: 20260925, width: 1280, height: 800, hour: 11.5 });
        const { sim, scene, loop, app } = street;
        window.runToHour(street, 12, 250);
        const look = { shirt: 0xd9544d, pants: 0x3c3a38, head: 'nonla', accent: 0, top: 'baba' };
        for (let i = 0; i < extra; i++) {
          sim.people.push(sim.newPerson('passer', null, look, sim.viewLeft + 60 + 28 * i, sim.config.walkY + (i % 5) * 20, i % 2 ? 1 : -1));
        }
        const renders: number[] = [];
        const render = scene.render.bind(scene);
        scene.render = (dt, t) => {
          const start = performance.now();
          render(dt, t);
          renders.push(performance.now() - start);
        };
        // Reading one pixel waits for the frame to be drawn, so the draw counts in full.
        const gl = (app.renderer as unknown as { gl?: WebGLRenderingContext }).gl;
        const pixel = new Uint8Array(4);
        const submitted: number[] = [];
        const drawn: number[] = [];
        const frame = () => {
          const start = performance.now();
          loop.tickFrame(1000 / 60);
          app.render();
          submitted.push(performance.now() - start);
          gl?.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
          drawn.push(performance.now() - start);
        };
        for (let i = 0; i < warmUp; i++) frame();
        for (const list of [renders, submitted, drawn]) list.length = 0;
        for (let i = 0; i < measured; i++) frame();
        return { submitted, drawn, renders, people: sim.people.length, vehicles: sim.vehicles.length };
      },
      [WARM_UP_FRAMES, MEASURED_FRAMES, EXTRA_WALKERS],
    );
    const line = (name: string, values: number[]) => {
      const sorted = [...values].sort((a, b) => a - b);
      const ms = (p: number) => `${percentile(sorted, p).toFixed(2)} ms`;
      console.log(`  ${name}: p50 ${ms(0.5)}, p95 ${ms(0.95)}`);
    };
    console.log(`busy street 1280×800, ${figures.people} people, ${figures.vehicles} vehicles, ${MEASURED_FRAMES} frames`);
    line('frame, draw submitted', figures.submitted);
    line('frame, draw waited for', figures.drawn);
    line('scene render', figures.renders);
  } finally {
    await browser.close();
    await server.close();
  }
}

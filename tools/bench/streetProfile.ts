// `npm run bench:profile`: where a busy street's frame goes, for the notes
// on the renderer's cost: WebGL calls per frame (draws, uploads, target
// switches, stencil masks), whether the backdrop is drawn from its cached
// picture, the frame with each layer hidden in turn and the screens of
// pixels each paints, the display tree
// (objects, render groups, masks, culled), the renderer's resolution and
// antialiasing, and what holds memory (the baker's bytes and atlas pages,
// the label atlas, GPU textures, canvases made). Figures to read, not a test.

import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
// @ts-expect-error The browser runner's launcher is a plain script without type declarations.
import { launchChromium } from '../../tests/browser/launchChromium.mjs';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from '../../tests/browser/serveDir.mjs';
import { streetPage } from '../../tests/browser/streetScene';
import type * as Harness from '../../src/boot/streetPage/streetHarness';
import { installGlCounters } from './glCounters';
import { installPaintedArea } from './paintedArea';
import { installStreetLayers } from './streetLayers';

declare global {
  interface Window {
    openBusyStreet: typeof Harness.openBusyStreet;
    timedFrame: typeof Harness.timedFrame;
    canvasesMade: number;
  }
}

const dist = fileURLToPath(new URL('../../dist', import.meta.url));
const EXTRA_WALKERS = 40;

export async function main(): Promise<void> {
  if (!existsSync(`${dist}/index.html`)) throw new Error('dist/ is not built: run `npm run build` first');
  const server = await serveDir(dist);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    const url = (path = '') => new URL(path, server.baseUrl).href;
    await streetPage({ page, url });
    await page.evaluate(installGlCounters);
    await page.evaluate(installPaintedArea);
    await page.evaluate(installStreetLayers);
    await page.evaluate(() => {
      window.canvasesMade = 0;
      const make = document.createElement.bind(document);
      document.createElement = ((name: string, options?: ElementCreationOptions) => {
        if (name.toLowerCase() === 'canvas') window.canvasesMade += 1;
        return make(name, options);
      }) as typeof document.createElement;
    });
    for (const antialias of [true, false]) {
      const report = await page.evaluate(async ([extra, aa]: [number, boolean]) => {
        const street = await window.openBusyStreet(extra, { antialias: aa });
        const { app, art, scene } = street;
        const p50 = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
        const drawn = (n: number) => p50(Array.from({ length: n }, () => window.timedFrame(street).drawn));
        const submitted = (n: number) => p50(Array.from({ length: n }, () => window.timedFrame(street).submitted));
        drawn(60);
        const before = { ...window.glCounts };
        const labels = (globalThis as { __labels?: { bakes: number; stats(): unknown } }).__labels;
        const bakesBefore = labels?.bakes ?? 0;
        const artBefore = art.cache.size;
        const frames = 40;
        const whole = drawn(frames);
        const after = window.glCounts;
        const perFrame = Object.fromEntries(
          Object.entries(after).map(([k, v]) => [k, Math.round(((v - before[k as keyof typeof before]) / frames) * 10) / 10]),
        );
        const labelBakes = ((labels?.bakes ?? 0) - bakesBefore) / frames;
        const newPictures = (art.cache.size - artBefore) / frames;
        const sub = submitted(20);
        const backdropCached = scene.layers.backdropPicture.visible;
        const named = window.streetLayers(scene);
        const withoutLayer: Record<string, number> = {};
        for (const [name, parts] of Object.entries(named)) {
          for (const part of parts) part.renderable = false;
          drawn(5);
          withoutLayer[name] = Math.round(drawn(20) * 10) / 10;
          for (const part of parts) part.renderable = true;
        }
        drawn(5);
        const panelShade = scene.hud.panel ? [scene.hud.panel.children[0]] : [];
        const painted = window.paintedScreens({ ...named, panelShade }, app.screen.width, app.screen.height);
        type Node = { children?: Node[]; visible: boolean; culled: boolean; isRenderGroup: boolean; mask: unknown; constructor: { name: string } };
        const tree = { objects: 0, shown: 0, culled: 0, groups: 0, masks: 0, kinds: {} as Record<string, number> };
        const walk = (node: Node, shown: boolean) => {
          tree.objects += 1;
          const on = shown && node.visible && !node.culled;
          if (on) tree.shown += 1;
          if (node.culled) tree.culled += 1;
          if (on && node.isRenderGroup) tree.groups += 1;
          if (on && node.mask) tree.masks += 1;
          if (on) tree.kinds[node.constructor.name] = (tree.kinds[node.constructor.name] ?? 0) + 1;
          for (const child of node.children ?? []) walk(child, on);
        };
        walk(app.stage as unknown as Node, true);
        const renderer = app.renderer as unknown as {
          resolution: number; width: number; height: number; gl: WebGLRenderingContext;
          texture: { managedTextures: Array<{ pixelWidth: number; pixelHeight: number }> };
        };
        const textures = renderer.texture.managedTextures.filter(Boolean);
        const gpuMB = textures.reduce((sum, t) => sum + t.pixelWidth * t.pixelHeight * 4, 0) / 1e6;
        const pages = [...art.pages.entries()].map(([res, list]) => `${res}×${list.length}`).join(', ');
        const result = {
          antialias: renderer.gl.getContextAttributes()?.antialias,
          resolution: renderer.resolution,
          size: `${renderer.width}×${renderer.height}`,
          drawnP50: Math.round(whole * 10) / 10,
          submittedP50: Math.round(sub * 10) / 10,
          perFrame,
          labelBakesPerFrame: labelBakes,
          newPicturesPerFrame: newPictures,
          backdropCached,
          withoutLayer,
          painted,
          tree,
          baker: { stats: art.stats(), pages, mb: Math.round(art.megabytes) },
          labels: labels?.stats(),
          gpuTextures: textures.length,
          gpuMB: Math.round(gpuMB),
          canvasesMade: window.canvasesMade,
        };
        scene.destroy();
        app.destroy();
        return result;
      }, [EXTRA_WALKERS, antialias] as [number, boolean]);
      console.log(JSON.stringify(report, null, 1));
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

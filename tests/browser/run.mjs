#!/usr/bin/env node
// Runs every tests/browser/*.browser.{ts,mjs} against the built dist/ in
// headless Chromium, one fresh browser context each, two side by side (or as
// many as BROWSER_LANES asks for) and those that must run alone after. It builds
// nothing: make (or npm test) builds first. Arguments, if any, pick tests by
// name. Exits non-zero when a test fails, naming it.
import { existsSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './launchChromium.mjs';
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dist = join(here, '../../dist');
// Guards against a hung page only; tests never check speed.
const hangLimitMs = 300_000;
const testFile = /\.browser\.(ts|mjs)$/;
/**
 * Tests running side by side, each in a context of its own; two unless
 * BROWSER_LANES says otherwise. A page spends part of its time waiting on its
 * own timers and frames, so on two cores a second lane takes the suite from
 * about 16 to 12 minutes. `make test` runs this suite on its own, as beside
 * the other suites two lanes slow a page past the waits of its tests.
 */
const lanes = Number(process.env.BROWSER_LANES) || 2;
/**
 * Tests that play whole days within a time limit, part of them at the page's
 * own pace: a test beside them takes frames from theirs and so slows their
 * play, so each runs alone, after the rest.
 */
const alone = new Set(['game-days', 'prologue-days', 'prologue-game']);

async function loadTest(path) {
  if (path.endsWith('.mjs')) return (await import(pathToFileURL(path).href)).default;
  const { runnerImport } = await import('vite');
  const { module } = await runnerImport(path, { configFile: false, logLevel: 'error' });
  return module.default;
}

function withHangLimit(promise, name) {
  let timer;
  const hang = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${name} did not finish within ${hangLimitMs / 1000} s`)), hangLimitMs);
  });
  return Promise.race([promise, hang]).finally(() => clearTimeout(timer));
}

async function runOne(browser, baseUrl, file) {
  const name = file.replace(testFile, '');
  const test = await loadTest(join(here, file));
  if (typeof test !== 'function') throw new Error(`${file} has no default-exported test function`);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error));
    const url = (path = '') => new URL(path.replace(/^\//, ''), baseUrl).href;
    await withHangLimit(test({ browser, context, page, pageErrors, url }), name);
  } finally {
    await context.close();
  }
}

async function main() {
  if (!existsSync(join(dist, 'index.html'))) {
    console.error('dist/ is not built: run `npm run build` (make client) first');
    return 1;
  }
  const picks = process.argv.slice(2);
  const files = readdirSync(here)
    .filter((file) => testFile.test(file))
    .filter((file) => picks.length === 0 || picks.some((pick) => file.includes(pick)))
    .sort();
  if (files.length === 0) {
    console.error('no browser tests found');
    return 1;
  }
  const server = await serveDir(dist);
  const failed = [];
  try {
    const browser = await launchChromium();
    try {
      const lane = (queue) => async () => {
        for (let file = queue.shift(); file !== undefined; file = queue.shift()) {
          const name = file.replace(testFile, '');
          const started = Date.now();
          try {
            await runOne(browser, server.baseUrl, file);
            console.log(`✓ ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
          } catch (error) {
            failed.push(name);
            console.log(`✗ ${name}\n${String(error?.stack ?? error).replace(/^/gm, '    ')}`);
          }
        }
      };
      const runsAlone = (file) => alone.has(file.replace(testFile, ''));
      const sideBySide = files.filter((file) => !runsAlone(file));
      await Promise.all(Array.from({ length: lanes }, lane(sideBySide)));
      await lane(files.filter(runsAlone))();
    } finally {
      await browser.close();
    }
  } finally {
    await server.close();
  }
  if (failed.length) {
    console.log(`browser tests failed: ${failed.join(', ')} (${failed.length} of ${files.length})`);
    return 1;
  }
  console.log(`browser tests passed: ${files.length}`);
  return 0;
}

process.exitCode = await main();

import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { build, type Rollup } from 'vite';
import type { BrowserTestContext } from './browserTest';

const samplers = ['bakeEverySample', 'renderSamples'].map((name) =>
  fileURLToPath(new URL(`../../src/art/__tests__/${name}.ts`, import.meta.url)),
);
const entry = 'virtual:art-samples';

/** Bundles the page-side samplers into one script that puts them on `window`. */
async function samplerScript(): Promise<string> {
  const source = samplers
    .map((path, i) => `import * as s${i} from ${JSON.stringify(path)}; Object.assign(window, s${i});`)
    .join('\n');
  const result = (await build({
    configFile: false,
    logLevel: 'error',
    plugins: [
      {
        name: 'art-samples-entry',
        resolveId: (id) => (id === entry ? `\0${entry}` : null),
        load: (id) => (id === `\0${entry}` ? source : null),
      },
    ],
    build: { write: false, minify: false, rolldownOptions: { input: entry, output: { format: 'iife' } } },
  })) as Rollup.RollupOutput;
  const chunk = result.output.find((file) => file.type === 'chunk' && file.isEntry);
  assert.ok(chunk && chunk.type === 'chunk', 'the sampler bundle has no entry chunk');
  return chunk.code;
}

interface SampleResult {
  name: string;
  key: string;
  width: number;
  height: number;
  inked: number;
}

declare global {
  interface Window {
    bakeEverySample(): SampleResult[];
    renderSamples(): Promise<Record<string, number>>;
  }
}

/** Every sprite family, every scene prop and a label bake a picture with ink on it in a real page. */
export default async function artFamilies({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await samplerScript();
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });

  const results = await page.evaluate(() => window.bakeEverySample());
  assert.equal(results.length, 77 + 43 + 1, 'one result per family sample, scene prop and label');
  const blank = results.filter((r) => !(r.width > 0 && r.height > 0 && r.inked > 0));
  assert.deepEqual(blank, [], 'pictures that came out empty');
  assert.ok(!results.some((r) => r.key === 'art-missing' || r.key.startsWith('chờ:')), 'no sample is missing or pending');

  const shown = await page.evaluate(() => window.renderSamples());
  for (const [name, inked] of Object.entries(shown)) assert.ok(inked > 1000, `the ${name} picture shows on screen (${inked} pixels)`);
  assert.deepEqual(pageErrors, []);
}

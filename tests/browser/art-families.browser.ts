import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';

const samplers = ['bakeEverySample', 'renderSamples'].map((name) =>
  fileURLToPath(new URL(`../../src/art/__tests__/${name}.ts`, import.meta.url)),
);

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
  const script = await pageScript(samplers);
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

import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { Loudness } from '../../src/art/audio/__tests__/offlineRender';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';

const renderer = fileURLToPath(new URL('../../src/art/audio/__tests__/offlineRender.ts', import.meta.url));

declare global {
  interface Window {
    renderMusic(seconds: number): Promise<{ beforeFirstStep: Loudness; settled: Loudness }>;
    renderOneShots(): Promise<Record<string, Loudness>>;
  }
}

const AUDIBLE_RMS = 0.005;
const AUDIBLE_PEAK = 0.002;

/** The tune and every one-shot, rendered by the browser's own Web Audio, are heard and do not clip. */
export default async function audio({ page, pageErrors }: BrowserTestContext): Promise<void> {
  await page.goto('about:blank');
  await page.addScriptTag({ content: await pageScript([renderer]) });

  const music = await page.evaluate(() => window.renderMusic(8));
  assert.equal(music.beforeFirstStep.peak, 0, 'nothing sounds before the first step at 0.1 s');
  assert.ok(music.settled.rms > AUDIBLE_RMS, `the tune is heard (rms ${music.settled.rms})`);
  assert.ok(music.settled.peak < 1, `the tune does not clip (peak ${music.settled.peak})`);

  const shots = await page.evaluate(() => window.renderOneShots());
  assert.equal(Object.keys(shots).length, 28, 'one rendering per recipe');
  const silent = Object.entries(shots).filter(([, l]) => !(l.peak > AUDIBLE_PEAK));
  assert.deepEqual(silent, [], 'one-shots that came out silent');
  const clipped = Object.entries(shots).filter(([, l]) => !(l.peak < 1));
  assert.deepEqual(clipped, [], 'one-shots that clip');
  assert.deepEqual(pageErrors, []);
}

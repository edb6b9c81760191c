import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { pageScript } from './pageScript';
import { saveDataUrl } from './screenshots';

const sheetsPage = fileURLToPath(new URL('../../src/scene/cutscene/dev/cutsceneSheets.ts', import.meta.url));

/**
 * The cut-scene player on a recorded decision: skipping shows the choice
 * list, the action the cash cannot pay is disabled and tagged with what it
 * needs, and a line more than 6.5 s late keeps its bubble shut. The
 * backdrops and the decision are saved as build/browser-shots/cutscene-*.png.
 */
export default async function cutscenes({ page, pageErrors }: BrowserTestContext): Promise<void> {
  const script = await pageScript([sheetsPage]);
  await page.goto('about:blank');
  await page.addScriptTag({ content: script });
  const result = await page.evaluate(() => window.drawCutscenes());
  saveDataUrl(result.backdrops, 'cutscene-backdrops');
  saveDataUrl(result.decision, 'cutscene-decision');
  assert.ok(result.skipShown, 'the skip button shows while the scene runs');
  assert.equal(result.choices.length, 2);
  assert.match(result.choices[0].text, /^Hùn vốn với .+Cần 5000k/);
  assert.equal(result.choices[0].disabled, true);
  assert.deepEqual(result.choices[1], { text: 'Suy nghĩ thêm', disabled: false });
  assert.deepEqual(result.lateSaid, ['Vừa kịp']);
  assert.deepEqual(pageErrors, []);
}

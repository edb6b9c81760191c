import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { BrowserTestContext } from './browserTest';
import { buildStorePage } from './store-site';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));

/** A write cut off by the end of its worker leaves the database readable, with the save before it or the one it wrote. */
export default async function storeCutOff({ page }: BrowserTestContext): Promise<void> {
  const out = await mkdtemp(join(tmpdir(), 'qnvl-store-cutoff-'));
  const server = await serveDir(out);
  try {
    await buildStorePage(out, join(here, 'store-cutoff-page.ts'));
    await page.goto(server.baseUrl);
    await page.waitForFunction(() => 'cutOff' in window);
    const after = await page.evaluate(() => (window as unknown as { cutOff(): Promise<{ day: number | null; error: string | null }> }).cutOff());
    assert.equal(after.error, null);
    assert.ok(after.day === 1 || after.day === 2, `the save after the cut is day ${after.day}`);
  } finally {
    await server.close();
    await rm(out, { recursive: true, force: true });
  }
}

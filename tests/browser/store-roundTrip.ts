// A save written through the page's store front, the page reloaded, and the
// save read back from the same back-end.

import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { storeSite } from './store-site';

interface Harness {
  write(core: string, world: string): Promise<void>;
  read(): Promise<{
    kind: string | null;
    info: { kind: string | null; skipped: string[]; schema: number; sqlite?: string };
    row: { core: string; world: string | null; day: number; coins: number; v: number } | null;
    dayCopy: string | null;
    kv: string | null;
    best: { core: string; from: string } | null;
  }>;
}

const core = JSON.stringify({ v: 4, name: 'Tèo', day: 12, coins: 3456, clock: 101.5 });
const world = JSON.stringify({ day: 12, clock: 101.5, at: 1, world: { people: { __map: [[1, { name: 'Lan' }]] } } });

async function harness(page: Page, address: string): Promise<void> {
  await page.goto(address);
  await page.waitForFunction(() => 'storeHarness' in window);
}

export async function storeRoundTrip(page: Page, kind: string, schema: number, sqlite?: RegExp): Promise<void> {
  const site = await storeSite();
  try {
    await harness(page, site.page(`?store=${kind}`));
    await page.evaluate(([c, w]) => (window as unknown as { storeHarness: Harness }).storeHarness.write(c, w), [core, world]);
    await page.reload();
    await page.waitForFunction(() => 'storeHarness' in window);
    const read = await page.evaluate(() => (window as unknown as { storeHarness: Harness }).storeHarness.read());
    assert.equal(read.kind, kind, `opened ${read.kind}; skipped ${read.info.skipped.join('; ')}`);
    assert.deepEqual(read.info.skipped, []);
    assert.equal(read.info.schema, schema);
    if (sqlite) assert.match(read.info.sqlite ?? '', sqlite);
    const row = read.row;
    assert.ok(row, 'no main row after the reload');
    assert.deepEqual({ core: row.core, world: row.world, day: row.day, coins: row.coins, v: row.v }, { core, world, day: 12, coins: 3456, v: 4 });
    assert.equal(read.dayCopy, core);
    assert.equal(read.kv, core);
    assert.deepEqual(read.best && { core: read.best.core, from: read.best.from }, { core, from: 'db' });
  } finally {
    await site.close();
  }
}

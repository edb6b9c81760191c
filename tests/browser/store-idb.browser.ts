import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { storeRoundTrip } from './store-roundTrip';

export default async function storeIdb({ page, pageErrors }: BrowserTestContext): Promise<void> {
  await storeRoundTrip(page, 'idb', 1);
  assert.deepEqual(pageErrors, []);
}

import assert from 'node:assert/strict';
import type { BrowserTestContext } from './browserTest';
import { storeRoundTrip } from './store-roundTrip';

export default async function storeOpfs({ page, pageErrors }: BrowserTestContext): Promise<void> {
  await storeRoundTrip(page, 'sqlite-opfs', 2, /^3\.\d+\.\d+$/);
  assert.deepEqual(pageErrors, []);
}

// Street vendors: who walks a round today, their cries and sales on the way,
// and the scrap collector rummaging the bins.

import './spawnVendor';
import './vendorRound';

export type { VendorKind } from './spawnVendor';
export { vendorKinds } from './spawnVendor';
export { vendorRound } from './vendorRound';
export { scrapRound } from './scrapRound';

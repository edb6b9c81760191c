// What the social life asks of parts of the world not built yet, each a
// stand-in of the real operation's shape, to be replaced where it lands.

import type { Sim } from '../Sim';

/**
 * The night noodle cart's cook, or 0. The street events settle the cart's
 * family first when it is not yet; until they do, the cook is whoever the
 * world already holds.
 */
export function noodleCookId(sim: Sim): number {
  return sim.noodleOwner > 0 ? sim.noodleOwner : 0;
}

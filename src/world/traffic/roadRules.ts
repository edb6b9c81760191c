// Who the traffic makes way for: an officer directing nearby, and a
// pedestrian who has stepped off the kerb onto the crossing.

import { simMethods } from '../extendSim';
import type { Person } from '../records';

declare module '../Sim' {
  interface Sim {
    /** An officer directs traffic near x. */
    orderly(x: number): boolean;
    /** The person waits at the zebra and is already on the road. */
    crossing(person: Person): boolean;
  }
}

const ORDER_REACH = 700;
/** Below this y a zebra walker still stands on the far kerb. */
const KERB_DEPTH = 182;

simMethods({
  orderly(x: number): boolean {
    return this.orderX !== null && Math.abs(x - this.orderX) < ORDER_REACH;
  },

  crossing(person: Person): boolean {
    return person.state === 'crossWait' && person.y < this.config.laneNearY + KERB_DEPTH;
  },
});

// Sales and serving at the lots and the stand: tickets sold and returned,
// dishes cooked and served, the service stalls' scripted serving, and the
// way the hero and the staff move around the counters.

import { simFields } from '../../extendSim';
import type { ServiceState } from './serviceScenes';
import './drama';
import './ticketSale';
import './ticketReturn';
import './serving';
import './workerServing';
import './dineIn';
import './serviceScenes';
import './counterZones';
import './movement';
import './stumbles';

declare module '../../Sim' {
  interface Sim {
    /** Play state of a service stall's scripted serving, per lot (transient). */
    serviceSt: Record<number, ServiceState>;
    /** Goods kinds whose tickets were returned today. */
    expiredToday: Record<string, boolean>;
    stationLost: Map<number, number>;
    /** Last time each drama key was shown (its rate limit). */
    shopDramaAt: Record<string, number>;
  }
}

simFields(() => ({
  serviceSt: {},
  expiredToday: {},
  stationLost: new Map<number, number>(),
  shopDramaAt: {},
}));

// Crowd hotspots, rumours and work zones; their steps come with the street
// events.

import { simFields } from '../extendSim';

export interface StreetRumour {
  topic: string;
  day: number;
  hour: number;
  told: number;
}

declare module '../Sim' {
  interface Sim {
    rumors: StreetRumour[];
    prevSpots: Map<string, number>;
    flashes: unknown[];
    hotspotsNow: Array<{ kind: string; watchers: number; x: number }>;
    crowdT: number;
    workZonesNow: Array<{ x: number; r: number; truck: number | null }>;
    workT: number;
  }
}

simFields(() => ({
  rumors: [],
  prevSpots: new Map<string, number>(),
  flashes: [],
  hotspotsNow: [],
  crowdT: 0,
  workZonesNow: [],
  workT: 0,
}));

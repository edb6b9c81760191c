// Crowd hotspots, rumours and work zones; their steps come with the street
// events.

import { simFields, simMethods } from '../extendSim';
import type { Person } from '../records';

const busyStates = new Set(['riding', 'dining', 'shopping', 'entering', 'exiting']);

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
    /** Every 0.4 s: the work zones, and people moved out of them. */
    updateWorkZones(dt: number): void;
    /** Every 0.4 s: crowds gathering at hotspots, and rumours spreading. */
    updateCrowds(dt: number): void;
    /** Registers a short hotspot. */
    flash(x: number, y: number, kind: string, topic: string, power: number, seconds: number): void;
    /** Steps the person's running reaction; until the reactions get their steps, one simply runs out. */
    updateReact(person: Person, dt: number): void;
    /** The person is free to react: in no scene, uniform, reaction or vehicle, and not busy indoors or at a table. */
    bystander(person: Person): boolean;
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

simMethods({
  updateWorkZones(): void {},
  updateCrowds(): void {},
  flash(): void {},
  updateReact(person: Person, dt: number): void {
    const react = person.react;
    if (!react) return;
    react.t -= dt;
    if (react.t <= 0) person.react = undefined;
  },
  bystander(person: Person): boolean {
    if (person.uniform || person.kind === 'police' || person.cast || person.react) return false;
    if (person.mounted || person.kind === 'animal' || person.fade < 0.5) return false;
    return !busyStates.has(person.state);
  },
});

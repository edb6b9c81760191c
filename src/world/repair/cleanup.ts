// The end of every step: riders of two-wheelers wear helmets, and records
// that left the street are dropped.

import { vehicleKinds } from '../../content';
import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    cleanup(): void;
  }
}

const helmetShapes = new Set(['bike', 'cargo']);

simMethods({
  cleanup(): void {
    let gone = false;
    for (const p of this.people) {
      if (p.state === 'gone') gone = true;
      if (p.vehicleId === null || p.look.head === 'helmet') continue;
      const vehicle = this.vehicleById(p.vehicleId);
      if (!vehicle || !vehicleKinds.has(vehicle.defId)) continue;
      if (helmetShapes.has(vehicleKinds.get(vehicle.defId).shape)) p.look = { ...p.look, head: 'helmet' };
    }
    // New lists rather than edits, so the id indexes notice the change; a list
    // nobody left is kept, and its index with it.
    if (gone) this.people = this.people.filter((p) => p.state !== 'gone');
    if (this.vehicles.some((v) => v.state === 'gone')) this.vehicles = this.vehicles.filter((v) => v.state !== 'gone');
  },
});

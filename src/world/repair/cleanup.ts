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
    const people = this.people;
    // By index: run every step, and a for-of loop makes an iterator while the code is cold.
    for (let i = 0; i < people.length; i++) {
      const p = people[i];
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

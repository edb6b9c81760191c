// Small street scenes for tests: people, vehicles and stalls put exactly
// where a test wants them.

import { vehicleKinds } from '../../../content';
import { type Person, type PersonKind, Sim, type Slot, type Vehicle } from '../../index';
import { putPerson, worldAt } from '../../__tests__';

export { plainLook, putPerson } from '../../__tests__';

/** A world at game hour h with its view on the first lots. */
export function streetAt(h: number, seed?: number): Sim {
  const sim = worldAt(h, seed);
  sim.viewLeft = 400;
  sim.viewRight = 1480;
  return sim;
}

export function putVehicle(sim: Sim, defId: string, over: Partial<Vehicle> = {}): Vehicle {
  const def = vehicleKinds.get(defId);
  const dir = over.dir ?? 1;
  const v: Vehicle = {
    id: sim.nextId++,
    defId,
    x: 0,
    y: dir === 1 ? sim.config.laneNearY : sim.config.laneFarY,
    dir,
    riderId: -1,
    exitX: dir === 1 ? 100000 : -100000,
    odometer: 0,
    state: 'moving',
    targetX: null,
    speed: def.speed,
    length: sim.vehicleLength(defId),
    blink: false,
    model: def.shape,
    color: def.color,
    ...over,
  };
  sim.vehicles.push(v);
  return v;
}

/** A rider on its vehicle. */
export function putRider(sim: Sim, kind: PersonKind, v: Vehicle, over: Partial<Person> = {}): Person {
  const p = putPerson(sim, kind, { x: v.x, y: v.y, dir: v.dir, vehicleId: v.id, mounted: true, mountT: 1, state: 'riding', ...over });
  v.riderId = p.id;
  return p;
}

export function openStall(sim: Sim, index: number, stallId: string, over: Partial<Slot> = {}): Slot {
  const slot = sim.slots[index];
  Object.assign(slot, { stallId, tier: 1, stock: 50, ...over });
  return slot;
}

/** Steps only the vehicles for that long. */
export function drive(sim: Sim, seconds: number, dt = 1 / 60): void {
  const steps = Math.round(seconds / dt);
  for (let i = 0; i < steps; i++) {
    sim.elapsed += dt;
    sim.updateVehicles(dt);
  }
}

/** Steps only the people for that long. */
export function walk(sim: Sim, seconds: number, dt = 1 / 60): void {
  const steps = Math.round(seconds / dt);
  for (let i = 0; i < steps; i++) {
    sim.elapsed += dt;
    sim.updatePeople(dt);
  }
}

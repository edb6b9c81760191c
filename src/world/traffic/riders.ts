// Riders and their vehicles: what a rider does once parked, getting off and
// on again, and riding away.

import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import type { Person, Vehicle } from '../records';
import { registerStates } from '../streetLife/personStates';
import { laterPersonFields } from '../core/people';
import { laterVehicleFields } from './newVehicle';

declare module '../records' {
  interface Person {
    /** Rides behind another rider. */
    pillion?: boolean;
  }
  interface Vehicle {
    /** The second rider. */
    pillion?: number;
  }
  interface PersonStates {
    riding: true;
    dismounting: true;
    mounting: true;
    back: true;
  }
}

laterPersonFields('pillion');
laterVehicleFields('pillion');

declare module '../Sim' {
  interface Sim {
    /** What the rider of a vehicle that has just parked turns to. */
    onParked(person: Person, vehicle: Vehicle): void;
    /** The person mounts its vehicle and drives off. */
    releaseVehicle(person: Person): void;
    /** Where a rider stands beside its parked vehicle. */
    mountSpot(vehicle: Vehicle): { x: number; y: number };
  }
}

const MOUNT_TIME = 0.7;

simMethods({
  onParked(person: Person, vehicle: Vehicle): void {
    if (person.kind === 'stall') {
      person.state = 'dismounting';
    } else if (person.kind === 'goods') {
      person.state = 'waving';
      this.talk(person, 'buyer.order', 0.55);
    } else if (person.kind === 'police' || person.kind === 'gang') {
      person.state = 'dismounting';
    } else if (person.kind === 'supplier') {
      if (person.slotIndex === -2 || person.slotIndex >= 0) {
        person.state = 'dismounting';
      } else {
        person.state = 'delivering';
        this.emit('goods', 'arrived', person.goodsId ?? '', { kind: person.goodsId ?? '', x: vehicle.x });
      }
    }
  },

  releaseVehicle(person: Person): void {
    person.mounted = true;
    person.mountT = 1;
    person.state = 'riding';
    const vehicle = this.vehicleById(person.vehicleId);
    if (!vehicle) return;
    vehicle.targetX = null;
    vehicle.doubleParked = undefined;
    vehicle.state = 'moving';
    vehicle.speed = 0;
    vehicle.exitX = this.offscreenX(vehicle.dir, vehicle.x);
    person.x = vehicle.x;
    person.y = vehicle.y;
    person.dir = vehicle.dir;
  },

  mountSpot(vehicle: Vehicle): { x: number; y: number } {
    return { x: vehicle.x - vehicle.dir * 30, y: this.config.parkY - 70 };
  },
});

/** The game hours an officer still has on duty. */
function shiftLeft(sim: Sim): number {
  const h = sim.hour;
  const shift = Sim.CSGT_SHIFTS.find(([from, to]) => from - 0.5 <= h && h < to);
  return shift ? Math.max(0.33, shift[1] - h) : 1;
}

function dismounted(sim: Sim, p: Person): void {
  if (p.kind === 'police') {
    p.state = 'directing';
    p.wait = shiftLeft(sim) * sim.secondsPerHour;
    p.qty = 0;
    p.postT = 0;
  } else if (p.kind === 'gang') {
    p.state = 'demanding';
    p.wait = 0;
    p.onSpot = false;
  } else if (p.kind === 'supplier') {
    p.state = p.slotIndex === -2 ? 'toBin' : 'unloading';
    if (p.slotIndex >= 0) p.holding = 'crate';
    p.wait = 0;
    p.onSpot = false;
  } else {
    p.state = 'toStall';
  }
}

registerStates({
  riding: () => {},
  dismounting(sim, p, dt) {
    p.mountT = Math.max(0, p.mountT - dt / MOUNT_TIME);
    if (p.mountT > 0) return;
    const vehicle = sim.vehicleById(p.vehicleId);
    p.mounted = false;
    if (vehicle) {
      const spot = sim.mountSpot(vehicle);
      p.x = spot.x;
      p.y = spot.y;
    }
    dismounted(sim, p);
  },
  mounting(sim, p, dt) {
    p.mountT = Math.min(1, p.mountT + dt / MOUNT_TIME);
    if (p.mountT >= 1) sim.releaseVehicle(p);
  },
  back(sim, p, dt) {
    const vehicle = sim.vehicleById(p.vehicleId);
    if (!vehicle || vehicle.state === 'gone') {
      p.vehicleId = null;
      sim.leaveStreet(p, sim.rand() < 0.5 ? -1 : 1);
      return;
    }
    const spot = sim.mountSpot(vehicle);
    if (!sim.walkTo(p, spot.x, spot.y, dt)) return;
    p.state = 'mounting';
    p.dir = vehicle.dir;
  },
});

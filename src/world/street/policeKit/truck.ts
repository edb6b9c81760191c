// The police truck: called to a scene from the yard (or, while the yard's
// truck is out, from beyond the view), parked at the kerb by the scene,
// officers getting out beside it, and sent back.

import { policeLook, policeYard } from '../../../shared';
import type { Look } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import { driveToKerb } from '../../business/driveToKerb';

/** What a scene that calls the police holds: its place and its truck. */
export interface PoliceScene {
  x: number;
  truck: number | null;
}

declare module '../../Sim' {
  interface Sim {
    /** Sends the police truck to the scene's x and stores its id in the scene. */
    callPolice(scene: PoliceScene): void;
    sendPoliceHome(truck: Vehicle): void;
  }
}

export const POLICE_TRUCK = 'xecanhsat';
const TRUCK_MODEL = 'truck';
const TRUCK_COLOUR = 0xf4f6f8;
const YARD_REACH = 6000;
const BEYOND_VIEW = 500;
const BEYOND_SCENE = 1400;
const SHORT_OF_SCENE = 90;
const YARD_WORD_RISE = 160;
const SCENE_PATIENCE = 999;

/** The militia's look: blue shirt, the round hat with its red band. */
export const militiaLook: Readonly<Look> = Object.freeze({
  shirt: 0x3f7fb5,
  pants: 0x2f3b4c,
  head: 'coi',
  accent: 0xd9544d,
  top: 'militia',
});

/** The scene's truck while it is on the street. */
export function truckOf(sim: Sim, id: number | null): Vehicle | undefined {
  const v = sim.vehicleById(id);
  return v && v.state !== 'gone' ? v : undefined;
}

/** The truck stands at its kerb spot. */
export function parked(v: Vehicle | undefined): v is Vehicle {
  return v !== undefined && v.state === 'parked' && !v.yard;
}

/** The truck left, or is back in the yard. */
export function truckAway(sim: Sim, id: number | null): boolean {
  const v = truckOf(sim, id);
  return !v || Boolean(v.yard && v.yard.mode === 'in');
}

/** An officer getting out beside the truck, claimed by the scene. */
export function officerOut(sim: Sim, truck: Vehicle, dx: number, cast: string, name: string, look: Look = policeLook): Person {
  const p = sim.newPerson('police', null, { ...look }, truck.x + dx, sim.config.parkY - 50, truck.dir);
  p.name = name;
  p.state = 'scene';
  p.cast = cast;
  p.patience = SCENE_PATIENCE;
  sim.people.push(p);
  return p;
}

simMethods({
  callPolice(scene: PoliceScene): void {
    const cfg = this.config;
    const yard = policeYard(cfg);
    const length = this.vehicleLength(POLICE_TRUCK);
    const driver = this.newPerson('npc', null, { ...policeLook }, yard.x, cfg.laneFarY, -1);
    driver.patience = SCENE_PATIENCE;
    const fromYard = this.policeOut === null && Math.abs(yard.x - scene.x) <= YARD_REACH;
    const from = fromYard ? yard.x : Math.max(this.viewRight + BEYOND_VIEW, scene.x + BEYOND_SCENE);
    const at =
      this.parkSpot(scene.x, length, from) ?? this.parkSpot(scene.x, length, from, true) ?? scene.x - SHORT_OF_SCENE;
    const truck = driveToKerb(this, driver, { kind: POLICE_TRUCK, from, at, model: TRUCK_MODEL, color: TRUCK_COLOUR, cargo: 0 });
    truck.siren = true;
    truck.dir = at >= from ? 1 : -1;
    truck.y = truck.dir === 1 ? cfg.laneNearY : cfg.laneFarY;
    truck.exitX = this.offscreenX(truck.dir, at);
    if (fromYard) {
      truck.speed = 0;
      truck.y = yard.y;
      truck.yard = { mode: 'out', t: 0, lotY: yard.y };
      this.policeOut = truck.id;
      this.emit('game', 'policeOut', truck.id, { x: yard.x, y: yard.y - YARD_WORD_RISE });
    }
    driver.x = truck.x;
    driver.y = truck.y;
    driver.dir = truck.dir;
    scene.truck = truck.id;
  },

  sendPoliceHome(truck: Vehicle): void {
    if (truck.state === 'gone') return;
    const driver = this.personById(truck.riderId);
    const home = truck.id === this.policeOut;
    if (driver) this.releaseVehicle(driver);
    truck.siren = true;
    truck.speed = 0;
    truck.state = 'moving';
    if (home) {
      const yardX = policeYard(this.config).x;
      truck.dir = yardX >= truck.x ? 1 : -1;
      truck.y = truck.dir === 1 ? this.config.laneNearY : this.config.laneFarY;
      truck.targetX = yardX;
      truck.homeYard = true;
    } else {
      truck.targetX = null;
      truck.exitX = this.offscreenX(truck.dir, truck.x);
    }
  },
});

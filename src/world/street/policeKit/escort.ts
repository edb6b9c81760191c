// Officers leading their suspects to the truck's bed, and everyone aboard
// placed on the bed in rows for the ride.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import { livePeople } from '../sceneKit';

/** A scene that puts people on a truck's bed. */
export interface BedScene {
  boarded: number[];
  t: number;
}

declare module '../../Sim' {
  interface Sim {
    /** Officers hold suspects a and b (standing) or lead them to the truck's bed (moving), boarding on arrival. */
    escort(scene: BedScene, officers: Person[], a: Person | undefined, b: Person | undefined, dt: number, moving: boolean, truck?: Vehicle, allAboard?: boolean): void;
    /** Places everyone boarded on the truck's bed. */
    rideBed(scene: BedScene, truck: Vehicle): void;
  }
}

const BED_BACK = 120;
const BED_STEP = 40;
const OFFICER_BACK = 110;
const OFFICER_STEP = 30;
const BEHIND = 26;
const HOLD_UP = 70;
const ROW_UP = 5;
const RIDE_BACK = 75;
const KID_RAISE = 92;
const SUSPECT_RAISE = 70;
const ROW_RAISE = 4;

function isOfficer(p: Person): boolean {
  return p.kind === 'police' || p.uniform !== undefined || p.look.top === 'police' || p.look.top === 'militia';
}

function board(scene: BedScene, p: Person): void {
  if (!scene.boarded.includes(p.id)) scene.boarded.push(p.id);
}

function lead(sim: Sim, scene: BedScene, officer: Person | undefined, p: Person, k: number, dt: number, moving: boolean, truck?: Vehicle): void {
  if (moving && truck) {
    const x = truck.x - truck.dir * (BED_BACK + BED_STEP * k);
    const y = sim.config.parkY - 50;
    const arrived = sim.walkTo(p, x, y, dt, 0.9);
    p.scene = { pose: 'walk', mood: 'sad' };
    if (officer) {
      const side = officer.x >= p.x ? 1 : -1;
      sim.walkTo(officer, p.x + side * BEHIND, p.y, dt, 1);
      officer.scene = { pose: 'walk', mood: 'calm', reach: { x: (p.x + officer.x) / 2, y: p.y - HOLD_UP } };
    }
    if (arrived) board(scene, p);
    return;
  }
  if (!officer) {
    p.scene = { pose: 'cower', mood: 'sad' };
    return;
  }
  officer.dir = p.x >= officer.x ? 1 : -1;
  officer.scene = { pose: 'stand', mood: 'calm', reach: { x: (p.x + officer.x) / 2, y: p.y - HOLD_UP } };
  p.scene = { pose: 'cower', mood: 'sad' };
}

simMethods({
  escort(scene: BedScene, officers: Person[], a: Person | undefined, b: Person | undefined, dt: number, moving: boolean, truck?: Vehicle, allAboard = true): void {
    [a, b].forEach((p, k) => {
      if (p && !scene.boarded.includes(p.id)) lead(this, scene, officers[k], p, k, dt, moving, truck);
    });
    const suspectsAboard = [a, b].every((p) => !p || scene.boarded.includes(p.id));
    if (moving && truck && suspectsAboard && allAboard) {
      officers.forEach((o, k) => {
        if (scene.boarded.includes(o.id)) return;
        const x = truck.x - truck.dir * (OFFICER_BACK + OFFICER_STEP * (k + 2));
        o.scene = { pose: 'walk', mood: 'calm' };
        if (this.walkTo(o, x, this.config.parkY - 50, dt)) board(scene, o);
      });
    }
    if (truck) this.rideBed(scene, truck);
  },

  rideBed(scene: BedScene, truck: Vehicle): void {
    const riders = livePeople(this, scene.boarded);
    const n = riders.length;
    const spacing = n > 1 ? Math.min(30, 120 / (n - 1)) : 0;
    riders.forEach((p, k) => {
      const row = n > 4 ? k % 2 : 0;
      p.x = truck.x - truck.dir * (RIDE_BACK + k * spacing);
      p.y = truck.y - 2 - ROW_UP * row;
      p.dir = truck.dir;
      p.mounted = false;
      if (isOfficer(p)) p.scene = { pose: 'stand', mood: 'calm' };
      else if (p.body === 'kid') {
        const mood = Math.sin(0.7 * scene.t + p.id) > 0.6 ? 'surprised' : 'sad';
        p.scene = { pose: 'stand', mood, dy: -KID_RAISE };
      } else p.scene = { pose: 'cower', mood: 'sad', dy: -(SUSPECT_RAISE + ROW_RAISE * row) };
    });
  },
});

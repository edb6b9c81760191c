// Passers-by on foot and on wheels, and school children in little groups.

import { customerKinds } from '../../content';
import type { CustomerKind } from '../../content';
import { roundHalfUp } from '../../shared';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Look } from '../records';
import { pick } from '../core/pick';
import { shapeOf } from '../traffic';
import { viewCentre } from '../core/view';
import { withinHours } from '../core/withinHours';

declare module '../Sim' {
  interface Sim {
    spawnPasser(): void;
    spawnSchoolKids(): void;
    /** Children are out on the street at that hour. */
    kidsOut(hour: number): boolean;
  }
}

const MIN_PASSERS = 3;
const playShirts = [0xf3c64b, 0x7fb6d9, 0xf2b8a2, 0xa8d5c2, 0xd9544d, 0xe7a0b8];
const playPants = [0x3f5f86, 0x3c3a38, 0x4a4440];
const pupilPants = [0x2f3b4c, 0x3f5f86];
const kidHeads = ['hair', 'hairLong', 'cap'];
/** School-day hours when pupils walk to and from school. */
const SCHOOL_RUNS: ReadonlyArray<readonly [number, number]> = [
  [6.2, 7.4],
  [10.8, 11.6],
  [16.2, 17.4],
];

function pupilLook(sim: Sim): Look {
  return { shirt: 0xf4f4f0, pants: pick(sim, pupilPants), head: pick(sim, kidHeads), accent: 0xd9544d, top: 'shirt' };
}

function playLook(sim: Sim): Look {
  return { shirt: pick(sim, playShirts), pants: pick(sim, playPants), head: pick(sim, kidHeads), accent: 0xd9544d, top: 'tee' };
}

function drivesCar(kind: CustomerKind): boolean {
  return shapeOf(kind.vehicle, 'none') === 'car';
}

simMethods({
  spawnPasser(): void {
    let passers = 0;
    for (const p of this.people) if (p.kind === 'passer' && !p.vendor && p.state !== 'gone') passers++;
    if (passers >= Math.max(MIN_PASSERS, roundHalfUp(this.config.maxPassers * this.crowdTrim))) return;
    if (this.rand() < (this.kidsOut(this.hour) ? 0.3 : 0.2)) {
      this.spawnSchoolKids();
      return;
    }
    const flooded = this.tideLv > 0.3 && this.rand() < 0.95;
    const def = this.pickDef(flooded ? (k) => !drivesCar(k) : undefined);
    this.spawnPerson('passer', def, this.lookFor(def), def.vehicle, this.rand() < 0.5, null, viewCentre(this));
  },

  spawnSchoolKids(): void {
    if (this.demo) return;
    const h = this.hour;
    const schoolRun = !this.weekend && SCHOOL_RUNS.some(([from, to]) => withinHours(h, from, to));
    if (!schoolRun && !this.kidsOut(h)) return;
    const kind = customerKinds.has('hocsinh') ? customerKinds.get('hocsinh') : customerKinds.list()[0];
    const child = { ...kind, body: 'kid' as const };
    const dress = () => (schoolRun ? pupilLook(this) : playLook(this));
    const leader = this.spawnPerson('passer', child, dress(), 'bo', this.rand() < 0.5, null, viewCentre(this));
    if (!leader) return;
    leader.y = this.config.walkY + 10;
    const followers = this.rand() < 0.5 ? 1 : 2;
    for (let i = 0; i < followers; i++) {
      const gap = 50 + 45 * i;
      const kid = this.newPerson('passer', child, dress(), leader.x - leader.dir * gap, leader.y + 8 + 6 * i, leader.dir);
      kid.state = 'following';
      kid.followId = leader.id;
      kid.stopX = gap;
      this.people.push(kid);
    }
    this.talk(leader, 'kid', 0.6);
  },

  kidsOut(h: number): boolean {
    if (this.weekend) return withinHours(h, 7.8, 11.5) || withinHours(h, 14.5, 18.6);
    return withinHours(h, 16.2, 18.6);
  },
});

// Those who come along with someone the police take: the people who follow
// the lead or ride behind it, joining the scene, standing by, boarding the
// truck after it or being let go again, and the pets handed to a keeper.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import { viewCentre } from '../../core/view';

declare module '../../Sim' {
  interface Sim {
    /** The people who follow the person or ride behind it on its vehicle. */
    companionsOf(person: Person): Person[];
    /** The animals that follow the person. */
    petsOf(person: Person): Person[];
    adoptKin(person: Person, cast: string): void;
    /** Lets a companion go: back to following its lead when the lead is free, else off the street. */
    releaseKin(person: Person, lead: Person | undefined): void;
    /** Stands beside the lead on that side, the k-th of its companions. */
    kinNear(person: Person, lead: Person, side: number, k: number, dt: number, mood?: string): void;
    /** Walks beside the lead until it boards, then to the truck's bed; the boarded list, with the person once aboard. */
    kinBoard(person: Person, lead: Person, boarded: number[], truck: Vehicle, k: number, dt: number): number[];
    kinWait(person: Person, officer: Person): void;
    /** Adopts an enlisted officer's companions; their ids. */
    officerKin(officer: Person, cast: string): number[];
    handPet(pet: Person, owner: Person | undefined): void;
  }
}

const SCENE_PATIENCE = 999;
const FOLLOW_MAX = 140;
const KID_FOLLOW = 70;
const ADULT_FOLLOW = 34;
const NEAR_FIRST = 62;
const NEAR_STEP = 40;
const NEAR_DY = 12;
const NEAR_DY_STEP = 8;
const BESIDE_FIRST = 40;
const BESIDE_STEP = 30;
const BED_BACK = 150;
const BED_STEP = 16;
const BED_UP = 40;
const BED_UP_STEP = 6;
const KID_PACE = 1.1;
const BOARD_LINE = { chance: 0.8, secs: 2.2 };
const KEEPER_X = 650;
const KEEPER_Y = 300;
const KEEPER_FADE = 0.9;
const PET_GAP = 95;
const PET_LINE_SECS = 2.6;
const KEEPER_STATES: ReadonlySet<string> = new Set(['walking', 'leaving']);
const KEEPER_WATCHING: ReadonlySet<string> = new Set(['watch', 'call', 'stop']);

/** The line key a kid says, its "Ma" variant when it calls for its mother. */
export function kidKey(sim: Sim, key: string, lead: Person | undefined): string {
  return lead?.female ? `${key}Ma` : key;
}

function sideOfView(sim: Sim, p: Person): -1 | 1 {
  return p.x < viewCentre(sim) ? -1 : 1;
}

function freeToKeep(sim: Sim, p: Person, owner: Person | undefined): boolean {
  if (p === owner || p.cast || p.mounted || p.kind === 'animal' || p.uniform || p.kind === 'police') return false;
  if (p.state === 'gone' || p.body !== 'adult' || !(p.fade > KEEPER_FADE)) return false;
  const watching = p.react !== undefined && KEEPER_WATCHING.has(p.react.kind);
  if (!KEEPER_STATES.has(p.state) && !watching) return false;
  return !sim.people.some((o) => o.kind === 'animal' && o.followId === p.id && o.state !== 'gone');
}

simMethods({
  companionsOf(lead: Person): Person[] {
    return this.people.filter((p) => {
      if (p === lead || p.kind === 'animal' || p.state === 'gone' || p.cast || p.uniform || p.kind === 'police') return false;
      return p.followId === lead.id || (p.pillion === true && p.vehicleId !== null && p.vehicleId === lead.vehicleId);
    });
  },

  petsOf(lead: Person): Person[] {
    return this.people.filter((p) => p.kind === 'animal' && p.state !== 'gone' && p.followId === lead.id);
  },

  adoptKin(p: Person, cast: string): void {
    p.state = 'scene';
    p.cast = cast;
    p.react = undefined;
    p.seated = false;
    p.holding = null;
    p.route = null;
    p.approach = false;
    p.patience = SCENE_PATIENCE;
  },

  releaseKin(p: Person, lead: Person | undefined): void {
    p.cast = undefined;
    p.scene = undefined;
    p.mounted = false;
    if (p.pillion) {
      p.pillion = undefined;
      const v = this.vehicleById(p.vehicleId);
      if (v && v.pillion === p.id) v.pillion = undefined;
      p.vehicleId = null;
    }
    if (lead && lead.state !== 'gone' && !lead.cast && !lead.mounted) {
      p.state = 'following';
      p.followId = lead.id;
      if (!(p.stopX > 0 && p.stopX <= FOLLOW_MAX)) p.stopX = p.body === 'kid' ? KID_FOLLOW : ADULT_FOLLOW;
      return;
    }
    p.followId = null;
    this.leaveStreet(p, sideOfView(this, p));
  },

  kinNear(p: Person, lead: Person, side: number, k: number, dt: number, mood = 'sad'): void {
    const cfg = this.config;
    const x = lead.x + side * (NEAR_FIRST + NEAR_STEP * k);
    const y = Math.max(cfg.facadeY + 50, Math.min(cfg.curbY + 30, lead.y + NEAR_DY + NEAR_DY_STEP * k));
    const look = { x: lead.x, y: lead.y - 110 };
    if (!this.walkTo(p, x, y, dt, 1.1)) {
      p.scene = { pose: 'walk', mood, look };
      return;
    }
    p.dir = lead.x >= p.x ? 1 : -1;
    const pose = p.sayTimer > 0 ? 'talk' : p.body === 'kid' && mood === 'surprised' ? 'cower' : 'stand';
    p.scene = { pose, mood, look };
  },

  kinBoard(p: Person, lead: Person, boarded: number[], truck: Vehicle, k: number, dt: number): number[] {
    const cfg = this.config;
    if (!boarded.includes(lead.id)) {
      const x = lead.x - truck.dir * (BESIDE_FIRST + BESIDE_STEP * k);
      if (!this.walkTo(p, x, Math.min(cfg.curbY + 30, lead.y + 18), dt)) p.scene = { pose: 'walk', mood: 'sad' };
      else p.scene = { pose: 'stand', mood: 'sad' };
      return boarded;
    }
    const x = truck.x - truck.dir * (BED_BACK + BED_STEP * k);
    const y = cfg.parkY - BED_UP + BED_UP_STEP * k;
    p.scene = { pose: 'walk', mood: 'sad' };
    if (!this.walkTo(p, x, y, dt, p.body === 'kid' ? KID_PACE : 1)) return boarded;
    if (p.body === 'kid') this.talk(p, kidKey(this, 'arrest.kidBoard', lead), 1, BOARD_LINE.secs);
    else this.talk(p, 'arrest.palBoard', BOARD_LINE.chance, BOARD_LINE.secs);
    return [...boarded, p.id];
  },

  kinWait(p: Person, officer: Person): void {
    p.dir = officer.x >= p.x ? 1 : -1;
    p.scene = { pose: p.sayTimer > 0 ? 'talk' : 'stand', mood: 'surprised', look: { x: officer.x, y: officer.y - 110 } };
  },

  officerKin(officer: Person, cast: string): number[] {
    const kin = this.companionsOf(officer);
    for (const p of kin) this.adoptKin(p, cast);
    return kin.map((p) => p.id);
  },

  handPet(pet: Person, owner: Person | undefined): void {
    const near = this.people.filter(
      (p) => Math.abs(p.x - pet.x) <= KEEPER_X && Math.abs(p.y - pet.y) <= KEEPER_Y && freeToKeep(this, p, owner),
    );
    near.sort((a, b) => Number(b.rid !== undefined) - Number(a.rid !== undefined) || Math.abs(a.x - pet.x) - Math.abs(b.x - pet.x));
    const keeper = near[0];
    pet.cast = undefined;
    pet.scene = undefined;
    if (!keeper) {
      pet.followId = null;
      this.leaveStreet(pet, sideOfView(this, pet));
      return;
    }
    pet.followId = keeper.id;
    pet.state = 'following';
    pet.stopX = PET_GAP;
    this.talk(keeper, 'arrest.petKeep', 1, PET_LINE_SECS);
  },
});

// The self-repair check of the police scenes: who and what they hold, the
// riders of the police trucks kept in custody, and anyone a scene forgot,
// freed after 5 s.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person, Vehicle } from '../../records';
import { viewCentre } from '../../core/view';
import { parked, truckOf } from './truck';

export interface PoliceCast {
  cast: Set<number>;
  boarded: number[];
  bikes: Set<number>;
  /** The truck being loaded, while it stands parked. */
  loading: Vehicle | undefined;
}

declare module '../../Sim' {
  interface Sim {
    /** Everyone and everything the running brawl, roadside check and crash hold. */
    policeCast(): PoliceCast;
  }
}

const ORPHAN_AFTER = 5;
const CUSTODY_CAP = 400;
const CUSTODY_KEEP = 200;
const LOAD_REACH = 2500;
const POLICE_CASTS: ReadonlySet<string> = new Set(['brawl', 'check', 'crash']);
/** Keys of vehicles in the orphan timers, apart from the people's ids. */
const VEHICLE_KEY = 1_000_000_000;

function add(set: Set<number>, ...ids: Array<number | null | undefined>): void {
  for (const id of ids) if (id !== null && id !== undefined) set.add(id);
}

function gather(sim: Sim): PoliceCast {
  const cast = new Set<number>();
  const bikes = new Set<number>();
  const boarded: number[] = [];
  let loading: Vehicle | undefined;
  const b = sim.brawl;
  if (b) {
    add(cast, b.a, b.b, b.caller, ...b.watchers, ...b.cops, ...b.kin.map((k) => k.id), b.duty?.id, ...(b.duty?.kin ?? []));
    boarded.push(...b.boarded);
    add(bikes, ...b.bikes);
    if (b.phase === 'load') loading = truckOf(sim, b.truck);
  }
  const c = sim.check;
  if (c) {
    add(cast, c.cop, c.rider, c.officer, ...c.kin);
    boarded.push(...c.boarded);
    add(bikes, c.veh);
    if (c.phase === 'load') loading = truckOf(sim, c.truck);
  }
  const k = sim.crash;
  if (k) {
    add(cast, k.driver, ...k.victims, ...k.cops, ...k.kin, k.duty?.id, ...(k.duty?.kin ?? []));
    boarded.push(...k.boarded, ...(k.duty?.boarded ?? []));
    add(bikes, k.bike);
    if (k.duty?.step === 'load') loading = truckOf(sim, k.truck);
  }
  return { cast, boarded, bikes, loading: parked(loading) ? loading : undefined };
}

function free(sim: Sim, p: Person): void {
  p.cast = undefined;
  p.scene = undefined;
  if (p.kind === 'police' || p.kind === 'npc') {
    p.state = 'gone';
    return;
  }
  const v = sim.vehicleById(p.vehicleId);
  if (p.pillion && p.mounted && v && v.state !== 'gone' && v.pillion === p.id) {
    p.state = 'riding';
    return;
  }
  p.mounted = false;
  p.pillion = undefined;
  p.followId = null;
  sim.leaveStreet(p, p.x < viewCentre(sim) ? -1 : 1);
}

simMethods({
  policeCast(): PoliceCast {
    return gather(this);
  },

  guardCustody(dt: number): number {
    const held = gather(this);
    for (const id of held.boarded) this.custody.add(id);
    if (this.custody.size > CUSTODY_CAP) this.custody = new Set([...this.custody].slice(-CUSTODY_KEEP));
    const aboard = new Set(held.boarded);
    const met = new Set<number>();
    let fixes = 0;
    const orphaned = (key: number): boolean => {
      met.add(key);
      const t = (this.orphanT.get(key) ?? 0) + dt;
      this.orphanT.set(key, t);
      if (t < ORPHAN_AFTER) return false;
      this.orphanT.delete(key);
      fixes++;
      return true;
    };
    for (const p of this.people) {
      if (p.state === 'gone') continue;
      if (p.cast !== undefined && POLICE_CASTS.has(p.cast) && !held.cast.has(p.id) && !aboard.has(p.id)) {
        if (orphaned(p.id)) free(this, p);
      } else if (!p.cast && p.followId !== null && (this.custody.has(p.followId) || aboard.has(p.followId))) {
        if (!orphaned(p.id)) continue;
        if (p.kind === 'animal') this.handPet(p, undefined);
        else this.releaseKin(p, undefined);
      }
    }
    for (const v of this.vehicles) {
      if (v.state !== 'parked' || v.scripted || v.crash || v.yard || held.bikes.has(v.id)) continue;
      const rider = this.personById(v.riderId);
      const riderAway = !rider || rider.state === 'gone' || aboard.has(rider.id);
      if (!this.custody.has(v.riderId) || !riderAway) continue;
      if (!orphaned(VEHICLE_KEY + v.id)) continue;
      if (held.loading && Math.abs(held.loading.x - v.x) <= LOAD_REACH) this.loadBike(v, held.loading);
      else v.state = 'gone';
    }
    for (const key of [...this.orphanT.keys()]) if (!met.has(key)) this.orphanT.delete(key);
    return fixes;
  },
});

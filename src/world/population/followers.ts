// Those who walk with somebody: a companion at the side, a child or a dog
// just behind.

import { customerKinds } from '../../content';
import type { Resident } from '../../content';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Look, Person } from '../records';
import { pick } from '../core/pick';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** The person it walks with as a companion. */
    pal?: number;
  }
}

laterPersonFields('pal');

export type FollowerKind = 'kid' | 'dog' | 'pal';

declare module '../Sim' {
  interface Sim {
    /** Adds a follower of that kind behind the leader; the follower. */
    addFollower(leader: Person, kind: FollowerKind): Person;
  }
}

export const dogBreeds = ['co', 'co', 'phuquoc', 'muc', 'dom', 'poodle', 'corgi'];
export const catBreeds = ['muop', 'muop', 'mun', 'tamthe', 'xiem', 'trang'];
export const petColors: Readonly<Record<string, number>> = {
  co: 0xd8a657,
  phuquoc: 0x9a5a2e,
  muc: 0x3c3a38,
  dom: 0xf3ead6,
  poodle: 0xf6f1e6,
  corgi: 0xe08a3c,
  muop: 0xf0a35a,
  mun: 0x2e2a28,
  tamthe: 0xf6f1e6,
  xiem: 0xf1e3c6,
  trang: 0xfbf8f2,
};
const behind: Record<FollowerKind, number> = { dog: 95, pal: 34, kid: 70 };
const kidShirts = [0xf3c64b, 0x7fb6d9, 0xf2b8a2, 0xa8d5c2, 0xf4a3b4, 0xffffff];
const kidHeads = ['hair', 'cap', 'ponytail', 'bucket', 'hair'];
const kidTops = ['tee', 'stripe', 'tee', 'tank', 'dress'];
const SPOUSE_SHARE = 0.6;

export function petLook(breed: string): Look {
  const coat = petColors[breed] ?? 0xd8a657;
  return { shirt: coat, pants: coat, head: 'hair', accent: coat, top: 'tee' };
}

function kidLook(sim: Sim): Look {
  const shirt = pick(sim, kidShirts);
  const head = pick(sim, kidHeads);
  const top = pick(sim, kidTops);
  const look: Look = { shirt, pants: 0x3f5f86, head, accent: 0xffffff, top };
  if (top !== 'dress' && sim.rand() < 0.6) look.shorts = true;
  return look;
}

/** The leader's spouse, else a grown-up of the family or a friend, who is not already out. */
function companionIdentity(sim: Sim, leader: Person): Resident | null {
  if (leader.rid === undefined) return null;
  const out = new Set(sim.people.map((o) => o.rid));
  const free = (r: Resident | null): r is Resident => r !== null && r.age !== 'kid' && !out.has(r.id);
  if (sim.rand() < SPOUSE_SHARE) {
    const spouse = sim.kin.spouseOf(leader.rid);
    const r = spouse !== null ? sim.resident(spouse) : null;
    if (free(r)) return r;
  }
  const own = sim.resident(leader.rid);
  const circle = [...sim.familyOf(leader.rid), ...(own ? own.friends.map((id) => sim.resident(id)) : [])].filter(free);
  return circle.length > 0 ? pick(sim, circle) : null;
}

function makeFollower(sim: Sim, leader: Person, kind: FollowerKind): Person {
  const cfg = sim.config;
  const x = leader.x - leader.dir * behind[kind];
  if (kind === 'dog') {
    const breed = pick(sim, dogBreeds);
    return sim.newPerson('animal', null, petLook(breed), x, leader.y + 12, leader.dir, { species: 'dog', breed });
  }
  if (kind === 'kid') {
    const def = leader.defId !== null && customerKinds.has(leader.defId) ? customerKinds.get(leader.defId) : null;
    const child = def ? { ...def, body: 'kid' as const } : null;
    return sim.newPerson('passer', child, kidLook(sim), x, leader.y + 6, leader.dir, { body: 'kid' });
  }
  const def = sim.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly && k.body === 'adult');
  const pal = sim.newPerson('passer', def, sim.lookFor(def), x, Math.min(cfg.curbY, leader.y + 28), leader.dir);
  const identity = companionIdentity(sim, leader);
  if (identity) sim.applyResident(pal, identity);
  pal.pal = leader.id;
  return pal;
}

simMethods({
  addFollower(leader: Person, kind: FollowerKind): Person {
    const follower = makeFollower(this, leader, kind);
    follower.state = 'following';
    follower.followId = leader.id;
    follower.stopX = behind[kind];
    this.people.push(follower);
    return follower;
  },
});

// The noodle cart's guests: passers-by sitting down at a free table,
// ordering, waiting for the bowl, eating and going on.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { NoodleCart } from '../noodle';
import { pick } from '../../core/pick';
import { SCENE_PATIENCE } from '../sceneKit';
import { nextPhase } from '../../core/nextPhase';

const KINDS: ReadonlySet<string> = new Set(['passer', 'resident', 'visitor']);
const ATTRACT = { from: 2.5, spread: 3.5, reach: 650 };
const SITS = { evening: 17.5, late: 0.75, early: 0.45, rain: 0.7 };
const SEAT_LEFT = 46;
const SEAT_LIMIT = 25;
const WAIT_LIMIT = 45;
const EAT = { base: 11, spread: 5 };
const LITTER = 0.35;
const LITTER_DX = 30;

function freeTable(n: NoodleCart): number {
  return n.tables.findIndex((t) => t.out && t.guest === null && !t.dirty);
}

function attract(sim: Sim, n: NoodleCart, dt: number): void {
  n.attractT -= dt;
  if (n.attractT > 0) return;
  n.attractT = ATTRACT.from + ATTRACT.spread * sim.rand();
  const table = freeTable(n);
  if (table < 0 || sim.hour >= n.closeAt) return;
  const cfg = sim.config;
  const who = sim.people.filter(
    (p) =>
      KINDS.has(p.kind) && p.state === 'walking' && sim.bystander(p) && p.y > cfg.facadeY && Math.abs(p.x - n.x) <= ATTRACT.reach &&
      p.vendor === null && p.holding === null && p.body !== 'kid' && p.followId === null,
  );
  if (who.length === 0) return;
  const chance = (sim.hour > SITS.evening ? SITS.late : SITS.early) * (1 - SITS.rain * sim.weather.rain);
  if (!(sim.rand() < chance)) return;
  seat(n, pick(sim, who), table);
}

function seat(n: NoodleCart, p: Person, table: number): void {
  p.cast = 'noodle';
  p.state = 'dining';
  p.react = undefined;
  p.patience = SCENE_PATIENCE;
  n.tables[table].guest = p.id;
  n.guests[p.id] = { table, phase: 'go', t: 0, exitDir: p.dir > 0 ? -1 : 1 };
}

function ate(sim: Sim, n: NoodleCart, p: Person, table: { x: number; y: number }): void {
  sim.talk(p, 'noodle.thanks', 0.8, 2.2);
  if (sim.litters(LITTER)) sim.dropLitter(table.x + LITTER_DX, table.y + 10);
  sim.remember(p, 'boughtVendor', 'hutieu');
  n.sold += 1;
  sim.releaseNoodleGuest(p.id, true);
}

/**
 * The guests' ids in the order the record lists them (rising ids). Each guest
 * holds a table of its own from sitting down to leaving, so the four tables
 * name them all; walking the record's keys makes a list as long as its highest id.
 */
export function guestIds(n: NoodleCart): number[] {
  const ids: number[] = [];
  for (let k = 0; k < n.tables.length; k++) {
    const guest = n.tables[k].guest;
    if (guest === null) continue;
    // Sorted as they come: there are four ids at most.
    let i = ids.length;
    ids.push(guest);
    for (; i > 0 && ids[i - 1] > guest; i--) ids[i] = ids[i - 1];
    ids[i] = guest;
  }
  return ids;
}

export function hasGuests(n: NoodleCart): boolean {
  return n.tables.some((table) => table.guest !== null);
}

export function guestsStep(sim: Sim, n: NoodleCart, dt: number): void {
  if (n.phase === 'serve') attract(sim, n, dt);
  // Only the guest at hand leaves during the loop, so the ids listed first are still the ones to visit.
  const ids = guestIds(n);
  for (let k = 0; k < ids.length; k++) {
    const id = ids[k];
    const g = n.guests[id];
    const p = sim.personLive(id);
    const table = n.tables[g.table];
    if (!p || p.cast !== 'noodle') {
      sim.releaseNoodleGuest(id, false);
      continue;
    }
    g.t += dt;
    if (g.phase === 'go') {
      if (sim.noodleWalk(p, table.x - SEAT_LEFT, table.y, dt)) {
        p.dir = 1;
        p.seated = true;
        p.scene = { pose: 'sit', mood: 'calm' };
        nextPhase(g, 'wait');
        sim.talk(p, 'noodle.order', 1, 2.2);
        n.orders.push(id);
      } else if (g.t >= SEAT_LIMIT) sim.releaseNoodleGuest(id, false);
    } else if (g.phase === 'wait') {
      p.scene = { pose: 'sit', mood: 'calm' };
      if (g.t < WAIT_LIMIT) continue;
      sim.talk(p, 'buyer.curse', 0.6, 2.2);
      sim.releaseNoodleGuest(id, false);
    } else {
      p.scene = { pose: 'eat', mood: 'happy', hold: 'hutieu.go' };
      if (g.t >= EAT.base + (id % EAT.spread)) ate(sim, n, p, table);
    }
  }
  if (n.phase === 'serve' && sim.hour >= n.closeAt && !hasGuests(n)) {
    n.phase = 'clean';
    const cook = sim.personLive(n.owner);
    if (cook) sim.talk(cook, 'noodle.clean', 1, 2.2);
  }
}

// Street vendors on their round: resting, calling a passer-by over or into
// a house, crying their wares, and the sale itself.

import { Sim } from '../Sim';
import type { Person } from '../records';
import { inView } from '../core/view';
import { registerStates } from '../streetLife/personStates';
import { resumeHeading } from '../streetLife/passerActs';

declare module '../records' {
  interface PersonStates {
    vendorBuy: true;
  }
}

const REST_ODDS = 0.03;
const CALL_ODDS = 0.14;
const HOUSE_ODDS = 0.05;
const CALL_NEAR = 50;
const CALL_FAR = 280;
const DOOR_NEAR = 60;
const IN_VIEW = 150;
const BEHIND = 70;
const PASSER_DEAL = 4.2;
const HOUSE_DEAL = 2.5;
const AFTER_SALE_REST = 5;

function buyerOf(sim: Sim, vendor: Person): Person | undefined {
  return sim.people.find((p) => p.state === 'vendorBuy' && p.followId === vendor.id);
}

function mayBeCalled(sim: Sim, vendor: Person, p: Person): boolean {
  if (p === vendor || !Sim.CROWD_KINDS.has(p.kind) || p.state !== 'walking' || p.vendor || p.say || p.holding) return false;
  if (p.body === 'kid' && vendor.vendor !== 'kem') return false;
  if (sim.people.some((o) => o.followId === p.id && o.state !== 'gone')) return false;
  const d = Math.abs(p.x - vendor.x);
  return d >= CALL_NEAR && d <= CALL_FAR && sim.bystander(p);
}

function callBystander(sim: Sim, vendor: Person): boolean {
  const buyer = sim.people.find((p) => mayBeCalled(sim, vendor, p));
  if (!buyer) return false;
  vendor.action = 'chat';
  buyer.state = 'vendorBuy';
  buyer.followId = vendor.id;
  buyer.onSpot = false;
  sim.talk(vendor, `vendor.call.${vendor.vendor}`);
  return true;
}

function callIntoHouse(sim: Sim, vendor: Person): boolean {
  const house = sim
    .houses(vendor.x - DOOR_NEAR, vendor.x + DOOR_NEAR)
    .find((h) => Math.abs(h.door - vendor.x) <= DOOR_NEAR && !sim.houseRented(h));
  if (!house) return false;
  const def = sim.pickDef((k) => k.vehicle === 'bo');
  const buyer = sim.newPerson('resident', def, sim.lookFor(def), house.door, sim.config.facadeY - 60, vendor.dir);
  sim.reassign(buyer, house.key);
  buyer.doorX = house.door;
  buyer.state = 'vendorBuy';
  buyer.followId = vendor.id;
  sim.people.push(buyer);
  sim.doors.set(house.door, 3);
  vendor.action = 'chat';
  sim.talk(vendor, `vendor.${vendor.vendor}`, 1, 2.6);
  return true;
}

/** A vendor's round; true while it keeps the vendor from walking on. */
export function vendorRound(sim: Sim, v: Person, dt: number): boolean {
  if (v.action === 'rest') {
    v.wait -= dt;
    if (!v.say && sim.rand() < 0.25 * dt) sim.talk(v, 'vendor.tired');
    if (v.wait <= 0) {
      v.action = null;
      v.seated = false;
      v.wait = 5 + sim.rand() * 4;
    }
    return true;
  }
  if (v.action === 'chat') {
    if (buyerOf(sim, v)) return true;
    v.action = null;
  }
  if (inView(sim, v.x, -IN_VIEW) && sim.rand() < REST_ODDS * dt) {
    v.action = 'rest';
    v.seated = v.vendor === 'ganh';
    v.wait = 6 + sim.rand() * 4;
    sim.talk(v, 'vendor.tired');
    return true;
  }
  if (sim.rand() < CALL_ODDS * dt && callBystander(sim, v)) return true;
  if (sim.rand() < HOUSE_ODDS * dt && callIntoHouse(sim, v)) return true;
  v.wait -= dt;
  if (v.wait <= 0) {
    sim.talk(v, `vendor.${v.vendor}`);
    v.wait = 5 + sim.rand() * 4;
  }
  return false;
}

function walkOn(p: Person): void {
  p.followId = null;
  p.action = null;
  p.onSpot = false;
  p.state = 'walking';
  if (p.doorX !== null && p.kind === 'resident') p.stopX = p.doorX;
  else resumeHeading(p);
}

function deal(sim: Sim, buyer: Person, vendor: Person, fromHouse: boolean, dt: number): void {
  const before = buyer.wait;
  buyer.wait -= dt;
  const crossed = (at: number) => before > at && buyer.wait <= at;
  if (!fromHouse) {
    if (crossed(3.3)) sim.talk(vendor, `vendor.sell.${vendor.vendor}`);
    if (crossed(1.8)) {
      if (vendor.vendor !== 'vechai') buyer.holding = 'bag';
      const thanks = sim.rand() < 0.5 ? 'vendor.support' : 'vendor.thanks';
      sim.talk(buyer, vendor.vendor === 'vechai' ? 'vendor.give' : thanks);
      sim.remember(buyer, 'boughtVendor', vendor.vendor ?? '');
    }
    if (crossed(0.5)) sim.talk(vendor, 'vendor.bless', 0.8);
  }
  if (buyer.wait > 0) return;
  if (fromHouse) buyer.holding = 'bag';
  vendor.action = 'rest';
  vendor.wait = AFTER_SALE_REST;
  resumeHeading(vendor);
  walkOn(buyer);
}

registerStates({
  vendorBuy(sim, p, dt) {
    const vendor = sim.personLive(p.followId);
    if (!vendor || vendor.state !== 'walking') {
      walkOn(p);
      return;
    }
    const fromHouse = p.kind === 'resident' && p.doorX !== null && p.stopX !== p.doorX;
    if (!p.onSpot) {
      if (!sim.walkTo(p, vendor.x - vendor.dir * BEHIND, vendor.y, dt)) return;
      p.onSpot = true;
      p.wait = fromHouse ? HOUSE_DEAL : PASSER_DEAL;
      p.dir = vendor.x >= p.x ? 1 : -1;
      vendor.dir = p.x >= vendor.x ? 1 : -1;
      if (!fromHouse) sim.talk(p, `vendor.buy.${vendor.vendor}`);
    }
    deal(sim, p, vendor, fromHouse, dt);
  },
});

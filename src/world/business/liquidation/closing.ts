// The liquidation menu's operations: sell the stock back, pause or resume a
// lot, start a sell-off, the guard that gives it up, and the wages settled
// once it is over.

import { roundHalfUp } from '../../../shared';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Slot } from '../../records';
import { cancelLotOrders, driveOff, placeOfSlot } from '../leases';
import { shortOrName, stallOf } from '../stallNames';
import { lotTexts } from '../texts';
import { cratesOf } from './cratesOf';
import type { LiquidationItem, LiquidationMode } from './liquidation';
import { buyerOffer } from './valuation';
import { closingTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Sells the lot's remaining ingredients back; null when sold, else why not. */
    sellStock(slotIndex: number): string | null;
    setPaused(slotIndex: number, paused: boolean): string | null;
    /** Starts selling off a lot; null when started, else why not. */
    liquidate(slotIndex: number, mode?: LiquidationMode): string | null;
    /** Gives up a sell-off overtaken by a build or running too long (each step before the scene). */
    guardLiquidation(): void;
    abortLiquidation(why: string): void;
    /** Once a sell-off is over, the wages owed are paid from what it brought. */
    settleLiqWages(): void;
  }
}

const MOST_CRATES = 4;
const STALE_HOURS = 3;
const LATE_PHASES = new Set(['pay', 'leave']);
/** The wait for the buyer's truck has a limit of its own, longer than the stale guard's, and ends with the hero saying why. */
const SELF_ENDING_PHASES = new Set(['truck']);

function stallRefusal(slot: Slot | undefined): string | null {
  return slot?.stallId ? null : lotTexts.noStall;
}

function itemsOf(slot: Slot): LiquidationItem[] {
  const items: LiquidationItem[] = [];
  for (let i = 0; i < slot.tablesOut; i++) items.push('table');
  const crates = cratesOf(slot, MOST_CRATES);
  for (let i = 0; i < crates; i++) items.push('crate');
  if (slot.standee) items.push('sign');
  if (slot.lightbox) items.push('lightbox');
  return items;
}

function refusal(sim: Sim, slot: Slot | undefined): string | null {
  const none = stallRefusal(slot);
  if (none || !slot) return none;
  if (slot.setup) return T.settingUp;
  if (sim.liquidation) return T.another;
  const place = placeOfSlot(slot.index);
  if (sim.tow?.slot === slot.index || sim.leases.tows.includes(place)) return T.towing;
  if (sim.leases.debts.some((d) => d.place === place)) return T.rentOwed;
  if (sim.phase !== 'open') return T.openOnly;
  return null;
}

function offerFor(sim: Sim, slot: Slot, mode: LiquidationMode): number {
  const value = sim.slotValue(slot.index);
  if (!value) return 0;
  if (mode === 'transfer') return sim.liquidationOptions(slot.index)?.transfer ?? 0;
  if (mode === 'retail') return buyerOffer(value);
  return value.offer;
}

simMethods({
  sellStock(slotIndex: number): string | null {
    const slot = this.slots[slotIndex];
    const none = stallRefusal(slot);
    if (none || !slot) return none;
    if (!(slot.stock > 0)) return T.emptyStock;
    const value = this.liquidationOptions(slotIndex)?.stock ?? 0;
    this.receive(`stall.${slotIndex}`, T.stockSold(slot.stock), value, { account: '711' });
    this.emit('money', 'earned', 0, { amount: value, label: T.stockLabel });
    slot.stock = 0;
    this.talk(this.hero, 'liq.stock');
    return null;
  },

  setPaused(slotIndex: number, paused: boolean): string | null {
    const slot = this.slots[slotIndex];
    const none = stallRefusal(slot);
    if (none || !slot) return none;
    slot.paused = paused;
    if (paused) this.setStaff(slotIndex, 0);
    this.talk(this.hero, paused ? 'liq.pause' : 'liq.resume');
    return null;
  },

  liquidate(slotIndex: number, mode: LiquidationMode = 'quick'): string | null {
    const slot = this.slots[slotIndex];
    const refused = refusal(this, slot);
    if (refused || !slot) return refused;
    const items = itemsOf(slot);
    this.setStaff(slotIndex, 0);
    this.liqSettle = true;
    cancelLotOrders(this, slotIndex, T.orderCancelled);
    const hero = this.hero;
    hero.task = null;
    hero.work = null;
    hero.atSlot = null;
    hero.brk = null;
    this.talk(hero, 'liq.start');
    this.liquidation = {
      slot: slotIndex,
      phase: 'inventory',
      mode,
      t: 0,
      items,
      loaded: 0,
      carrying: null,
      truck: null,
      buyer: null,
      offer: offerFor(this, slot, mode),
      shots: 0,
      retailPaid: 0,
      price: 0,
      name: shortOrName(stallOf(slot)),
      cx: this.counterX(slot),
      progressAt: this.elapsed,
    };
    return null;
  },

  guardLiquidation(): void {
    const liq = this.liquidation;
    if (!liq) return;
    const stuck = this.elapsed - liq.progressAt > STALE_HOURS * this.secondsPerHour;
    if (this.slots[liq.slot]?.setup && !LATE_PHASES.has(liq.phase)) this.abortLiquidation('setup');
    else if (stuck && !SELF_ENDING_PHASES.has(liq.phase)) this.abortLiquidation('stale');
  },

  abortLiquidation(why: string): void {
    const liq = this.liquidation;
    if (!liq) return;
    const buyer = this.personLive(liq.buyer);
    if (buyer) {
      buyer.cast = undefined;
      this.leaveStreet(buyer, buyer.x < liq.cx ? -1 : 1);
    }
    driveOff(this, this.vehicleById(liq.truck));
    this.liquidation = null;
    this.liqSettle = false;
    this.hero.task = null;
    this.say(T.giveUp, 2);
    this.emit('game', 'liqAbort', 0, { why });
  },

  settleLiqWages(): void {
    if (!this.liqSettle || this.liquidation || this.payouts.length > 0) return;
    this.liqSettle = false;
    if (!(this.wageOwed > 0) || this.coins < 1) return;
    const paid = this.payWageDebt();
    const shown = roundHalfUp(paid);
    const text = this.wageOwed > 0 ? T.wagesSomePaid(shown) : T.wagesAllPaid(shown);
    this.say(text, 3);
  },
});

// The books and the lot at the end of a takeover: the price split over the
// gear, the stock and the prepaid place, the deposit applied first and what
// cash cannot cover owed to the old owner; or the deal called off, with the
// deposit forfeited by half or refunded whole.

import { formatK, roundHalfUp } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Slot } from '../../records';
import { placeOfSlot } from '../leases';
import { payOrOwe } from '../payOrOwe';
import type { TakeoverOffer } from './index';
import { takeoverTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    takeoverSettle(offer: TakeoverOffer): void;
    /** Not enough money at the second try: half the deposit comes back. */
    takeoverForfeit(offer: TakeoverOffer): void;
    /** The deal is off; a deposit paid comes back whole. */
    takeoverCancel(offer: TakeoverOffer, text: string): void;
  }
}

const DECLINED_DAYS = 30;
const SETTLED_TIER = 3;

function addToAsset(sim: Sim, key: string, amount: number): void {
  if (!(amount > 0)) return;
  const asset = (sim.books.assets[key] ??= { cost: 0, dep: 0 });
  asset.cost += amount;
}

/** One part of the price: paid from cash as far as it goes, the rest owed to the old owner. Returns what is owed. */
function payPart(
  sim: Sim,
  account: string,
  key: string,
  sign: string,
  label: string,
  part: number,
  qty: number,
): number {
  if (!(part > 0)) return 0;
  const paidText = T.partPaid(sign, label);
  const owed = payOrOwe(sim, { account, key, amount: part, qty, paidText, owedText: T.partOwed(sign, label) });
  if (account === '211') addToAsset(sim, key, owed);
  return owed;
}

function decline(sim: Sim, offer: TakeoverOffer): void {
  sim.takeover.offer = null;
  sim.takeover.declined[offer.key] = sim.day + DECLINED_DAYS;
}

function openLot(sim: Sim, offer: TakeoverOffer, slot: Slot): boolean {
  const kept = offer.keep && offer.helper !== null;
  slot.stallId = offer.stallId;
  slot.tier = SETTLED_TIER;
  slot.setup = null;
  slot.stock = offer.stockQty;
  slot.paused = false;
  slot.tablesOut = sim.tableCount(slot);
  sim.stallsOpened.add(offer.stallId);
  if (kept && offer.helper !== null) {
    sim.staffRids[`slot-${slot.index}-0`] = offer.helper;
    slot.staff = 1;
    sim.syncWorkers();
  }
  return kept;
}

simMethods({
  takeoverSettle(offer: TakeoverOffer): void {
    const state = this.takeover;
    if (offer.settled || state.done.includes(offer.key)) return;
    while (this.slots.length <= offer.slot) this.addSlot();
    const slot = this.slots[offer.slot];
    if (slot.stallId) {
      this.takeoverCancel(offer, T.lotTaken);
      return;
    }
    const sign = this.shopSign(offer.shop);
    const lotKey = `stall.${offer.slot}`;
    const dealKey = `takeover.${offer.key}`;

    const sum = offer.gear + offer.stock + offer.goodwill;
    const s = sum > 0 ? offer.price / sum : 1;
    const g = roundHalfUp(offer.gear * s);
    const k = Math.min(offer.price - g, roundHalfUp(offer.stockQty * this.avgCostOf(offer.stallId)));
    const u = Math.max(0, offer.price - g - k);

    // The deposit goes to the place first, then to the gear; a deposit larger than both
    // (a shop whose stock is most of its price) leaves the rest against the stock, so
    // that no part is paid twice.
    const d = Math.min(offer.deposit, u);
    this.adjust('242', '1386', dealKey, T.depositToGoodwill(sign), d);
    const f = Math.min(offer.deposit - d, g);
    if (f > 0) {
      this.adjust('211', '1386', lotKey, T.depositToGear(sign), f);
      addToAsset(this, lotKey, f);
    }
    const e = offer.deposit - d - f;
    this.adjust('156', '1386', lotKey, T.depositToStock(sign), e);

    let owed = payPart(this, '211', lotKey, sign, T.gearLabel, g - f, 0);
    owed += payPart(this, '156', lotKey, sign, T.stockLabel(offer.stockQty), k - e, offer.stockQty);
    owed += payPart(this, '242', dealKey, sign, T.goodwillLabel, u - d, 0);
    if (owed > 0) this.owes.push({ key: dealKey, text: T.owedDue(sign), amount: owed, acct: '3388' });

    const kept = openLot(this, offer, slot);
    state.done.push(offer.key);
    const place = placeOfSlot(offer.slot);
    state.amort[place] = { left: Sim.TAKEOVER.amortMonths, per: roundHalfUp(u / Sim.TAKEOVER.amortMonths) };
    this.leases.from[place] = this.day;
    const landlord = this.residentsOf(offer.key).find(
      (r) => r.age === 'adult' && r.id !== offer.rid && r.id !== offer.helper,
    );
    if (landlord) state.landlord[place] = landlord.id;
    this.ensureFreeSlots();

    const ownerName = this.takeoverOwnerName(offer);
    let note = T.contractNote(ownerName, formatK(g), formatK(k), formatK(u));
    if (owed > 0) note += T.stillOwed(formatK(owed));
    this.addPaper({
      id: `takeover.hd.${offer.key}`,
      kind: 'contract',
      org: T.contractOrg,
      title: T.contractTitle(sign),
      day: this.day,
      amount: offer.price,
      note,
    });
    this.addPaper({
      id: `takeover.bb.${offer.key}`,
      kind: 'contract',
      org: T.contractOrg,
      title: T.inventoryTitle(sign),
      day: this.day,
      note: T.inventoryNote(offer.stockQty, slot.tablesOut, kept),
    });
    offer.settled = true;
    this.emit('stall', 'opened', offer.slot, { kind: offer.stallId, x: this.counterX(slot) });
    const text = T.opened(sign) + (owed > 0 ? T.openedOwing(formatK(owed)) : '');
    this.emit('game', 'secretDone', 0, { story: 'takeover', text });
  },

  takeoverForfeit(offer: TakeoverOffer): void {
    const sign = this.shopSign(offer.shop);
    const key = `takeover.${offer.key}`;
    const back = roundHalfUp(offer.deposit / 2);
    const lost = offer.deposit - back;
    this.receive(key, T.halfBack(sign), back, { account: '1386' });
    this.adjust('811', '1386', key, T.halfLost(sign), lost);
    this.addPaper({
      id: `takeover.huy.${offer.key}`,
      kind: 'contract',
      org: T.contractOrg,
      title: T.cancelTitle(sign),
      day: this.day,
      amount: lost,
      note: T.cancelNote(formatK(back), formatK(lost)),
    });
    decline(this, offer);
    this.emit('game', 'secretDone', 0, { story: 'takeover', text: T.forfeited(sign, formatK(back), formatK(lost)) });
  },

  takeoverCancel(offer: TakeoverOffer, text: string): void {
    if (offer.handover !== null && !offer.settled && offer.deposit > 0) {
      this.receive(`takeover.${offer.key}`, T.refund(this.shopSign(offer.shop)), offer.deposit, { account: '1386' });
    }
    decline(this, offer);
    this.emit('game', 'secretDone', 0, { story: 'takeover', text });
  },
});

// The hand-over of a build or upgrade: the bill is paid from cash, what cash
// cannot cover is owed to the deliverer, and the opening stock is bought with
// what is left; or the crew opens the lot when the setup ran too long.

import { formatK, roundHalfUp } from '../../shared';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';
import { payOrOwe } from './payOrOwe';
import { raiseTier } from './staff/staff';
import { stallOf } from './stallNames';
import { lotTexts } from './texts';

/** An amount still owed, paid from cash later in list order. */
export interface OwedDue {
  key: string;
  text: string;
  amount: number;
  acct: '3388';
}

declare module '../Sim' {
  interface Sim {
    /** Pays the lot's setup bill once; called by the delivery scene at the hand-over. */
    paySetup(slot: Slot): void;
    /** Opens a lot whose setup outlived its limit. */
    forceOpen(slot: Slot): void;
  }
}

simMethods({
  paySetup(slot: Slot): void {
    const bill = slot.setup?.bill;
    if (!bill || bill.paid) return;
    bill.paid = true;
    const key = `stall.${slot.index}`;

    if (bill.back > 0) {
      this.receive(key, lotTexts.tradeIn(bill.old ?? ''), bill.back, { account: '211' });
      this.emit('game', 'tradeIn', slot.index, { amount: bill.back, name: bill.old ?? '' });
    }

    const owed = payOrOwe(this, {
      account: '211',
      key,
      amount: bill.price,
      paidText: lotTexts.paidAtHandover(bill.text),
      owedText: lotTexts.owedToDeliverer(bill.text),
    });
    if (owed > 0) {
      // The gear is the business's whole price, paid or not, so all of it depreciates;
      // and the rest owed joins the other dues that are paid from cash as it comes.
      const asset = (this.books.assets[key] ??= { cost: 0, dep: 0 });
      asset.cost += owed;
      const due: OwedDue = { key, text: bill.text, amount: owed, acct: '3388' };
      this.owes.push(due);
    }

    const qty = bill.stockQty ?? 0;
    const cost = bill.stockCost ?? 0;
    if (qty > 0) {
      const unit = cost / qty;
      const bought = unit > 0 ? Math.min(qty, Math.floor(Math.max(0, this.coins) / unit)) : qty;
      if (bought > 0) {
        const amount = roundHalfUp(bought * unit);
        slot.stock += bought;
        this.spend(key, lotTexts.openingStock(bought), amount, { qty: bought, account: '156' });
      }
    }

    const text = lotTexts.handedOver(formatK(bill.price)) + (owed > 0 ? lotTexts.handedOverOwing(formatK(owed)) : '');
    this.emit('game', 'secretDone', 0, { story: 'build', text });
  },

  forceOpen(slot: Slot): void {
    const setup = slot.setup;
    if (!setup) return;
    raiseTier(this, slot, setup);
    const counter = this.counterX(slot);
    for (const id of setup.porters) {
      const porter = this.personById(id);
      if (!porter) continue;
      porter.holding = null;
      porter.action = null;
      porter.scene = undefined;
      porter.state = 'leaving';
      porter.exitX = this.offscreenX(porter.x < counter ? -1 : 1, porter.x);
    }
    const truck = setup.truck === null ? undefined : this.vehicleById(setup.truck);
    const driver = truck?.state === 'parked' ? this.personById(truck.riderId) : undefined;
    if (truck && driver) {
      // The truck came down the far lane; it leaves the way it was heading.
      truck.dir = -1;
      this.releaseVehicle(driver);
    }
    slot.tablesOut = Math.max(slot.tablesOut, this.tableCount(slot));
    setup.truck = null;

    if (this.setupUnpaid(slot)) {
      setup.forced = true;
      setup.crewDone = true;
      setup.cover = 0;
      setup.phase = 'chairs';
      setup.t = 0;
      return;
    }
    const task = this.hero.task;
    if (task?.kind === 'setup' && task.slot === slot.index) this.hero.task = null;
    slot.setup = null;
    this.emit('stall', 'opened', slot.index, { kind: slot.stallId ?? '', x: counter });
    this.emit('game', 'secretDone', 0, { story: 'build', text: lotTexts.crewOpened(stallOf(slot)?.short ?? '') });
  },
});

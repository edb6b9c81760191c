// Emptying a lot that was sold off or towed: its gear leaves the asset
// register, what is left of a takeover's price is expensed, its staff go,
// and the lot is a free lot of tier 1 again.

import { simMethods } from '../../extendSim';
import type { Slot } from '../../records';
import { accountBalance } from '../books';
import { placeOfSlot } from '../leases';
import { liquidationTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    clearSlot(slot: Slot): void;
  }
}

simMethods({
  clearSlot(slot: Slot): void {
    const i = slot.index;
    const n = i + 1;
    const assetKey = `stall.${i}`;
    const asset = this.books.assets[assetKey];
    if (asset && asset.cost > 0) {
      this.adjust('214', '211', assetKey, T.depWrittenOff(n), asset.dep);
      this.adjust('811', '211', assetKey, T.bookValueWrittenOff(n), asset.cost - asset.dep);
      delete this.books.assets[assetKey];
    }

    this.setStaff(i, 0);

    const place = placeOfSlot(i);
    const plan = this.takeover.amort[place];
    if (plan) {
      const rest = plan.rest ?? plan.per * plan.left;
      const amount = Math.min(rest, Math.max(0, accountBalance(this.books, '242')));
      this.adjust('6422', '242', `takeover.${place}`, T.takeoverRestWrittenOff(n), amount);
      delete this.takeover.amort[place];
    }

    const prefix = `slot-${i}-`;
    for (const id of Object.keys(this.staffRids)) if (id.startsWith(prefix)) delete this.staffRids[id];
    if (this.takeover.landlord) delete this.takeover.landlord[place];

    slot.stallId = null;
    slot.tier = 1;
    slot.stock = 0;
    slot.tablesOut = 0;
    slot.extraTables = 0;
    slot.standee = false;
    slot.lightbox = false;
    slot.packed = false;
    slot.setup = null;
    slot.station = { dishId: null, forCustomer: null, work: null };

    this.syncWorkers();
    this.emit('stall', 'cleared', i, { x: slot.x });
  },
});

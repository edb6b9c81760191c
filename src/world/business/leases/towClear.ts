// Clearing a towed lot: the stock is lost, the landlord keeps the gear
// against the debts of the place, which are then settled, and the lot is
// left empty with a record of the seizure in the folder.

import { simMethods } from '../../extendSim';
import { stallOf } from '../stallNames';
import type { Place } from './index';
import { leaseTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    towClear(place: Place, slot: number, stock: number, stockCost: number): void;
  }
}

/** From this tier the lot is a whole shop front, and the house stands empty once it is gone. */
const SHOP_TIER = 3;

simMethods({
  towClear(place: Place, slotIndex: number, stock: number, stockCost: number): void {
    const leases = this.leases;
    const slot = this.slots[slotIndex];
    const debts = leases.debts.filter((d) => d.place === place);
    const total = debts.reduce((sum, d) => sum + d.amount, 0);
    const gripe = debts.some((d) => d.kind === 'gripe');
    const name = this.leaseName(place);
    const key = `lease.${place}`;

    if (stockCost > 0) this.adjust('811', '156', key, T.stockLost(stock, name), stockCost);
    if (slot && (slot.tier >= SHOP_TIER || stallOf(slot)?.takeoverOf !== undefined)) this.vacateHouse(slotIndex);
    delete leases.good[place];
    const x = slot ? this.counterX(slot) : 0;
    if (slot) {
      this.clearSlot(slot);
      slot.paused = false;
    }
    if (total > 0) this.adjust('3388', '711', key, T.gearKept(name), total);
    leases.debts = leases.debts.filter((d) => d.place !== place);
    leases.tows = leases.tows.filter((p) => p !== place);
    delete leases.from[place];

    this.emit('game', 'liqDone', 0, { x, y: this.config.stallY });
    this.addPaper({
      id: `tow.${place}.${this.day}`,
      kind: 'tow',
      org: T.landlordOrg,
      title: T.towTitle,
      day: this.day,
      amount: total,
      note: gripe ? T.towNoteGripe(name) : T.towNote(name),
    });
    this.emit('game', 'secretDone', 0, { story: 'lease', text: gripe ? T.towDoneGripe(name) : T.towDone(name) });
  },
});

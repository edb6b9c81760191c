// Sending a customer or buyer away, in anger or not, and the grudge an
// upset resident holds against the player.

import { simMethods } from '../extendSim';
import type { Person } from '../records';
import { setOff } from '../walking';

declare module '../Sim' {
  interface Sim {
    sendAway(person: Person, angry: boolean): void;
    /** A resident the player knows well takes waiting badly, once a day. */
    acqUpset(person: Person, amount: number): void;
    /** Back to its vehicle, or off the street on foot. */
    goBack(person: Person): void;
  }
}

const REP_LOSS = 0.08;
const LANDLORD_HURT = 2;
const KNOWN_WELL = 6;

simMethods({
  sendAway(p: Person, angry: boolean): void {
    if (angry) this.acqUpset(p, 1);
    p.angry = angry;
    p.seated = false;
    if (angry) {
      if (p.kind === 'stall' && p.slotIndex >= 0) {
        this.slotStats(p.slotIndex).lost += 1;
        this.bumpRep(p.slotIndex, -REP_LOSS);
        if (p.rid !== undefined && p.rid === this.landlordOf(`slot.${p.slotIndex}`)) {
          this.landlordHurt(p.slotIndex, LANDLORD_HURT, 'wait');
        }
      } else if (p.kind === 'goods' && p.goodsId) {
        this.goodsStats(p.goodsId).lost += 1;
      }
      const kind = p.kind === 'stall' ? (this.slots[p.slotIndex]?.stallId ?? '') : (p.goodsId ?? '');
      this.emit('customer', 'left', p.id, { kind, x: p.x, y: p.y });
    }
    this.goBack(p);
  },

  acqUpset(p: Person, amount: number): void {
    const rid = p.rid;
    if (rid === undefined || this.upsetDay.get(rid) === this.day) return;
    const relation = this.soc.get(rid);
    if (!relation || relation.t < KNOWN_WELL) return;
    this.upsetDay.set(rid, this.day);
    this.soc.hurt(rid, amount * (1.2 + 0.3 * this.soc.tier(rid)), this.day);
  },

  goBack(p: Person): void {
    if (p.mounted) {
      this.releaseVehicle(p);
    } else if (p.vehicleId !== null && this.vehicleById(p.vehicleId)) {
      setOff(p, 'back');
    } else {
      this.leaveStreet(p, this.rand() < 0.5 ? -1 : 1);
    }
  },
});

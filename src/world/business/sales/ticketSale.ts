// Selling tickets at the hand-over: one to a passer-by, or a bundle to a
// street seller at the wholesale price, from the hero's hand or the stand.

import { roundHalfUp } from '../../../shared';
import { goodsCatalog } from '../../../content';
import type { GoodsDef } from '../../../content';
import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { setOff } from '../../walking';
import { saleTexts } from '../texts';
import { patienceRatio } from './serving';
import { sayText, heroSpeaking } from './speech';

declare module '../../Sim' {
  interface Sim {
    /** Sells tickets to a buyer at the hand-over; false when the seller had none. */
    completeSale(person: Person, byHero: boolean): boolean;
    /** k per ticket a street seller pays for a bundle. */
    wholesalePrice(goods: GoodsDef): number;
  }
}

const WHOLESALE_MARGIN = 1.5;
const HERO_LINE_CHANCE = 0.45;
const HAND_EMPTY_SECS = 1.6;

/** Takes q tickets, the first source first and the rest from the second, never below 0. */
function takeTickets(first: Map<string, number>, second: Map<string, number>, id: string, q: number): void {
  const fromFirst = Math.min(q, first.get(id) ?? 0);
  first.set(id, (first.get(id) ?? 0) - fromFirst);
  second.set(id, Math.max(0, (second.get(id) ?? 0) - (q - fromFirst)));
}

/** The buyer goes: back on the bike, or off screen the way he walks. */
function sendOff(sim: Sim, person: Person): void {
  if (person.vehicleId !== null) {
    sim.releaseVehicle(person);
    return;
  }
  setOff(person, 'leaving');
  person.exitX = sim.offscreenX(person.dir, person.x);
}

simMethods({
  completeSale(person: Person, byHero: boolean): boolean {
    const id = person.goodsId ?? goodsCatalog.list()[0].id;
    const goods = goodsCatalog.get(id);
    const hand = this.hero.carried;
    const [primary, other] = byHero ? [hand, this.stock] : [this.stock, hand];
    if ((primary.get(id) ?? 0) <= 0) {
      person.state = 'waving';
      return false;
    }

    const bulk = (person.bulk ?? 0) > 0;
    const qty = bulk ? Math.min(person.bulk ?? 0, this.totalStock(id)) : 1;
    takeTickets(primary, other, id, qty);
    const unit = bulk ? this.wholesalePrice(goods) : goods.sellPrice;
    const tip = !bulk && byHero ? roundHalfUp(goods.sellPrice * person.tipRate * patienceRatio(person)) : 0;
    const amount = unit * qty;
    const total = amount + tip;

    if (bulk) {
      this.receive('veso.bulk', saleTexts.bulk(qty, unit), amount);
    } else {
      const by = byHero ? this.playerName || saleTexts.owner : saleTexts.ticketSeller;
      this.receive('veso.sell', saleTexts.retail, amount, { qty: 1, by });
    }
    if (tip > 0) this.receive('veso.tip', saleTexts.tip, tip, { qty: 1, account: '711' });
    // Only the tickets carry VAT; a tip is a gift to the seller.
    this.books.vatBase = (this.books.vatBase ?? 0) + amount;

    const stats = this.goodsStats(id);
    stats.sold += qty;
    stats.revenue += total;
    this.socialSale(person, total);
    this.emit('money', 'earned', person.id, { amount: total, tip, x: person.x, y: person.y - 200, slotIndex: -1 });
    this.emit('goods', 'sold', person.id, { kind: id, amount: total, tip });
    if (!bulk) {
      this.relate(person, 'buy', 2);
      this.director.onServed(person.id);
      if (person.rid) {
        this.memOf(person.rid).fam += 1;
        this.remember(person, 'ticket');
      }
    }
    if (goods.expireHour && !this.expiredToday[id]) this.lottery.soldToday += qty;

    person.holding = bulk ? 'bundle' : 'ticket';
    if (bulk) {
      this.talk(person, 'buyer.bulkDone');
      this.shopDrama('bulk', saleTexts.bulkPop, person.x, person.y - 300, 0x3e8e41, 30, 0.15, 46);
    }
    person.seated = false;
    this.talk(person, 'buyer.happy', person.grumpy ? 0.1 : 0.35);
    if (byHero && !heroSpeaking(this.hero) && this.rand() < HERO_LINE_CHANCE) {
      this.talk(this.hero, this.rand() < 0.5 ? 'hero.ticketName' : 'hero.thanks');
    }
    sendOff(this, person);

    if (byHero && (hand.get(id) ?? 0) <= 0) {
      sayText(this.hero, (this.stock.get(id) ?? 0) > 0 ? saleTexts.handEmpty : saleTexts.allGone, HAND_EMPTY_SECS);
    }
    return true;
  },

  wholesalePrice(goods: GoodsDef): number {
    return Math.min(goods.sellPrice - 1, this.levelOf(goods).buyPrice + WHOLESALE_MARGIN);
  },
});

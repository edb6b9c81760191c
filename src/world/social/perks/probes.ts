// The value probes that turn perks and the neighbours' offers into money
// figures for the player, and each perk's worth as a text.

import { dishesOf, goodsCatalog } from '../../../content';
import { formatK } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { StoryNumbers } from '../storyTuning';

declare module '../../Sim' {
  interface Sim {
    /** The shared story tuning. */
    readonly offerNum: Readonly<StoryNumbers>;
    avgDishPrice(): number;
    dailySupplySpend(): number;
    raidOdds(): number;
    raidLoss(): number;
    /** The first goods kind's lead time without the borrowed motorbike. */
    baseLeadTime(): number;
    /** The closest adult acquaintance at tier ≥ t who has a child still a kid, or null. */
    parentFriend(minTier: number): number | null;
    perkGiftAmount(): number;
    /** The perk's worth in money as a text, or empty. */
    perkValue(id: string): string;
  }
}

const NO_DISH_PRICE = 20;
const SUPPLY_PER_STALL = 300;
const RAID_LOSS_BASE = 150;
const RAID_LOSS_PER_TABLE = 60;
const GIFT_PER_FRIEND = 200;
const GIFT_MIN = 400;
const GIFT_MAX = 3000;
const GIFT_TIER = 3;
const LEAD_FLOOR = 0.1;
const GROUP_SLOTS_MAX = 2;
const TICKET_DISCOUNT = 0.06;
const FRIEND_DISCOUNT = 0.1;
const FAMILY_DISCOUNT = 0.18;

const pct = (share: number) => Math.round(share * 100);

/** The best adult acquaintance at tier ≥ t that passes the test: highest tier, then lowest id. */
export function bestAdult(sim: Sim, minTier: number, test: (id: number) => boolean = () => true): number | null {
  let best: number | null = null;
  let bestTier = -1;
  for (const id of sim.soc.acquaintances()) {
    const tier = sim.soc.tier(id);
    if (tier < minTier || sim.resident(id)?.age !== 'adult' || !test(id)) continue;
    if (tier > bestTier || (tier === bestTier && best !== null && id < best)) {
      best = id;
      bestTier = tier;
    }
  }
  return best;
}

function supplySaving(sim: Sim, share: number): string {
  const r = Math.round(sim.dailySupplySpend() * share);
  return r > 0 ? ` ≈ ${formatK(r)}/ngày` : '';
}

simMethods({
  get offerNum(): Readonly<StoryNumbers> {
    return Sim.STORY_NUM;
  },

  avgDishPrice(): number {
    const prices = this.ownedSlots.flatMap((slot) => dishesOf(slot.stallId!, Math.max(1, slot.tier)).map((d) => d.price));
    return prices.length === 0 ? NO_DISH_PRICE : Math.round(prices.reduce((a, b) => a + b, 0) / prices.length);
  },

  dailySupplySpend(): number {
    const record = this.lastDay ?? this.today;
    const spent = Object.values(record.bySlot).reduce((sum, s) => sum + s.cost, 0);
    return spent > 0 ? spent : SUPPLY_PER_STALL * this.ownedSlots.length;
  },

  raidOdds(): number {
    const n = Sim.STORY_NUM;
    return n.raidP * (this.perk('attic_turn') ? n.raidHalf : 1);
  },

  raidLoss(): number {
    return RAID_LOSS_BASE + RAID_LOSS_PER_TABLE * this.slots.reduce((sum, slot) => sum + this.tableCount(slot), 0);
  },

  baseLeadTime(): number {
    const goods = goodsCatalog.list()[0];
    return goods ? this.leadTime(goods) / Math.max(LEAD_FLOOR, 1 - this.fxOn('lead')) : 0;
  },

  parentFriend(minTier: number): number | null {
    return bestAdult(this, minTier, (id) => this.kin.childrenOf(id).some((kid) => this.resident(kid)?.age === 'kid'));
  },

  perkGiftAmount(): number {
    const close = this.soc.acquaintances().filter((id) => this.soc.tier(id) >= GIFT_TIER).length;
    return Math.min(GIFT_MAX, Math.max(GIFT_MIN, GIFT_PER_FRIEND * close));
  },

  perkValue(id: string): string {
    const n = Sim.STORY_NUM;
    switch (id) {
      case 'attic_report':
        return `Tiếng tăm nền +${pct(n.repBase)}% · nhờ: bà con góp ${formatK(this.perkGiftAmount())}`;
      case 'attic_turn':
        return `Ra quân ${pct(n.raidP)}% → ${pct(n.raidP * n.raidHalf)}%/ngày · nhờ: ${n.quietDays} ngày yên`;
      case 'attic_silent':
        return `Giang hồ ghé ít hơn ${pct(n.gangCut)}%`;
      case 'sisters_meet': {
        const stalls = Math.min(GROUP_SLOTS_MAX, Math.max(1, this.ownedSlots.length));
        return `Khách đi nhóm +${pct(n.groupUp)}% · nhờ: +${n.perkGroupN * stalls} khách`;
      }
      case 'ticket_repay':
        return `Lì xì trúng số ×2 · nhờ: +${n.perkTicketN} người mua vé`;
      case 'friend':
        return `Nguyên liệu −10%${supplySaving(this, FRIEND_DISCOUNT)}`;
      case 'family':
        return `Nguyên liệu −18%${supplySaving(this, FAMILY_DISCOUNT)}`;
      case 'links10': {
        const goods = goodsCatalog.list()[0];
        if (!goods) return 'Giá vé nhập −6%';
        const lot = this.plannedQty(goods) * this.levelOf(goods).buyPrice * TICKET_DISCOUNT;
        return `Giá vé nhập −6% ≈ ${formatK(lot)}/lô`;
      }
      default:
        return '';
    }
  },
});

export const DISCOUNTS = { friend: FRIEND_DISCOUNT, family: FAMILY_DISCOUNT, links10: TICKET_DISCOUNT } as const;

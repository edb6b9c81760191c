// Judging the achievements every 3 s, and the favours their perks let the
// player ask: who comes, the refusals, and what each favour does.

import { goodsCatalog, type Resident } from '../../../content';
import { formatK, policeLook } from '../../../shared';
import { Sim } from '../../Sim';
import { simFields, simMethods } from '../../extendSim';
import { achievementById, achievements } from './achievementTable';
import { DISCOUNTS } from './probes';
import { perkTexts as T } from './texts';
import { residentLook } from '../../business/leases';

declare module '../../Sim' {
  interface Sim {
    achieved: Record<string, number>;
    achT: number;
    perkUsed: Record<string, number>;
    discount: { supply: number; veso: number };
    /** The achievement of that id has been reached. */
    perk(id: string): boolean;
    /** Records newly reached achievements every 3 s outside the demo world and the tutorial. */
    updateAchievements(dt: number): void;
    /** Days until the favour may be asked again: 0 when it may, Infinity once a once-only favour was asked. */
    perkWait(id: string): number;
    /** Null when the favour's scene started, else why not. */
    usePerk(id: string): string | null;
    /** Does the favour; the text the player is told. */
    applyPerk(id: string): string;
  }
}

declare module '../../street/streetEvents' {
  interface StreetEvent {
    /** A favour scene's achievement. */
    perk?: string;
  }
}

const CHECK_EVERY = 3;
/** Favours whose neighbour is a story's role. */
const STORY_ROLE: Record<string, [story: string, role: string]> = {
  attic_turn: ['attic', 'cop'],
  attic_silent: ['attic', 'mechanic'],
  sisters_meet: ['sisters', 'elder'],
  ticket_repay: ['ticket', 'oldman'],
};
const GROUP_SLOTS = 2;
const TICKET_GOODS = 'veso';

simFields(() => ({ achieved: {}, achT: 2, perkUsed: {}, discount: { supply: 0, veso: 0 } }));

/** The acquaintance with the highest tier at tier ≥ t (the best score among equals), or null. */
function bestAt(sim: Sim, minTier: number, exact = false): number | null {
  let best: number | null = null;
  let bestTier = -1;
  for (const id of sim.soc.acquaintances()) {
    const tier = sim.soc.tier(id);
    if (tier < minTier || (exact && tier !== minTier)) continue;
    if (tier > bestTier) {
      best = id;
      bestTier = tier;
    }
  }
  return best;
}

function favourNeighbour(sim: Sim, id: string): number | null {
  const role = STORY_ROLE[id];
  if (role) return sim.story.cast[role[0]]?.[role[1]] ?? null;
  if (id === 'family') return bestAt(sim, 6, true);
  if (id === 'friend') return bestAt(sim, 4);
  return bestAt(sim, 2) ?? bestAt(sim, 1);
}

function startFavourScene(sim: Sim, id: string): void {
  const rid = favourNeighbour(sim, id);
  const r: Resident | null = rid === null ? null : sim.resident(rid);
  const side: -1 | 1 = sim.rand() < 0.5 ? -1 : 1;
  const police = id === 'attic_turn';
  const look = police ? policeLook : residentLook(null);
  const p = sim.scenePerson(r, { ...look }, sim.offscreenX(side, sim.hero.x), sim.config.walkY, side > 0 ? -1 : 1);
  if (police) p.look = { ...policeLook };
  sim.ev = { type: 'perk', phase: 'come', t: 0, x: sim.hero.x, cast: [p.id], temp: [p.id], helpers: [], actor: p.id, perk: id };
}

/** Sends customers brought by relations to a lot; how many came. */
function sendGuests(sim: Sim, spawn: () => ReturnType<Sim['spawnStallCustomer']>, n: number): number {
  let came = 0;
  for (let i = 0; i < n; i++) {
    const p = spawn();
    if (!p) continue;
    came++;
    sim.socialGuests.add(p.id);
  }
  return came;
}

simMethods({
  perk(id: string): boolean {
    return this.achieved[id] !== undefined;
  },

  updateAchievements(dt: number): void {
    this.achT -= dt;
    if (this.achT > 0) return;
    if (this.demo || this.intro) {
      this.achT = 0;
      return;
    }
    this.achT = CHECK_EVERY;
    for (const a of achievements) {
      if (this.achieved[a.id] !== undefined) continue;
      let done = false;
      try {
        done = a.done(this);
      } catch {
        done = false;
      }
      if (!done) continue;
      this.achieved[a.id] = this.day;
      this.emit('game', 'achievement', a.id, { kind: a.id, title: a.title, perk: a.perk ?? '', bad: a.bad ? 1 : 0 });
    }
  },

  perkWait(id: string): number {
    const action = achievementById(id)?.action;
    const asked = this.perkUsed[id];
    if (!action || asked === undefined) return 0;
    if (action.cooldown === 0) return Infinity;
    return Math.max(0, asked + action.cooldown - this.day);
  },

  usePerk(id: string): string | null {
    if (!achievementById(id)?.action || !this.perk(id)) return T.locked;
    const wait = this.perkWait(id);
    if (wait === Infinity) return T.inUse;
    if (wait > 0) return T.wait(wait);
    if (this.phase !== 'open') return T.closed;
    if (this.ev) return T.streetBusy;
    startFavourScene(this, id);
    this.perkUsed[id] = this.day;
    return null;
  },

  applyPerk(id: string): string {
    const n = Sim.STORY_NUM;
    switch (id) {
      case 'attic_report': {
        const gift = this.perkGiftAmount();
        this.receive('invest', T.giftBooking, gift);
        this.socialGain('gift', gift);
        this.emit('money', 'earned', -1, { amount: gift, tip: 0, label: T.giftLabel, x: this.hero.x, y: this.hero.y - 200, slotIndex: -1 });
        return T.gift(gift);
      }
      case 'attic_turn':
        if (this.raidPlan?.day === this.day && !this.raid) this.raidPlan = null;
        this.planRaidQuiet = Math.max(this.planRaidQuiet, this.day + n.quietDays - 1);
        return T.quiet(n.quietDays, formatK(this.raidLoss()));
      case 'attic_silent':
        this.gang.todayAt = -1;
        this.gang.lastDay = this.day;
        return T.gangAway;
      case 'sisters_meet': {
        let came = 0;
        for (const slot of this.ownedSlots.slice(0, GROUP_SLOTS)) {
          if (!this.slotServing(slot.index) || slot.stock <= 0) continue;
          came += sendGuests(this, () => this.spawnStallCustomer(slot, true), n.perkGroupN);
        }
        return T.group(came, formatK(came * this.avgDishPrice()));
      }
      case 'ticket_repay': {
        const goods = goodsCatalog.has(TICKET_GOODS) ? goodsCatalog.get(TICKET_GOODS) : null;
        const came = goods ? sendGuests(this, () => this.spawnGoodsBuyer(goods, true), n.perkTicketN) : 0;
        return T.oldFriends(came);
      }
      case 'friend':
      case 'family':
        this.discount.supply = Math.max(this.discount.supply, DISCOUNTS[id]);
        return this.perkValue(id);
      case 'links10':
        this.discount.veso = Math.max(this.discount.veso, DISCOUNTS.links10);
        return T.ticketCut;
      default:
        return '';
    }
  },
});

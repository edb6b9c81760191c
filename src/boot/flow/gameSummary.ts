// The running game in figures, as analytics attaches them to its events.

import type { DaySummary } from '../../platform/analytics';
import type { Sim } from '../../world';

const ACQUAINTED_TIER = 1;
const FRIEND_TIER = 4;

export function gameSummary(sim: Sim): DaySummary {
  const tiers = sim.soc.acquaintances().map((id) => sim.soc.tier(id));
  return {
    day: sim.day,
    cash: Math.round(sim.coins),
    net_worth: sim.netWorth(),
    debt: Math.round(sim.agentDebt),
    stalls: sim.ownedSlots.length,
    staff: sim.workers.length,
    acquaintances: tiers.filter((tier) => tier >= ACQUAINTED_TIER).length,
    friends: tiers.filter((tier) => tier >= FRIEND_TIER).length,
    stories_known: Object.values(sim.story.notes).filter((notes) => notes.length > 0).length,
    stories_ended: Object.keys(sim.story.ended).length,
  };
}

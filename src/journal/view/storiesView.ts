// The stories tab's reading of the world: what knowing people brought in
// and what the player's offers and luck hold for the coming days, the
// business task under way, the numbered entries with the known pairs among
// their people, and the talk heard on the street.

import type { Rumour, Sim } from '../../world';
import { fxLabels } from '../texts';
import { knownLinks } from './linksView';
import type { Link } from '../journalModel';
import { storyEntries, type StoryEntry } from './storyEntries';

const HEARD_SHOWN = 8;

export interface StoriesView {
  /** Social money today and on the last closed day, 0 when that is today. */
  social: { today: number; yesterday: number };
  /** The rent share paid each morning. */
  rentShare: number;
  loans: { count: number; total: number };
  /** The offers still in force, in the labels' order, with the days they have left. */
  offers: ReadonlyArray<{ kind: string; daysLeft: number }>;
  /** The last day of a quiet from raids, null when none lies ahead. */
  noRaidTill: number | null;
  quest: { title: string; percent: number | null } | null;
  entries: readonly StoryEntry[];
  links: readonly Link[];
  /** The newest talk heard, and how much was heard in all. */
  heard: { newest: readonly Rumour[]; total: number };
}

/** The tab's reading; the known people of its entries go into `drawn`. */
export function storiesView(sim: Sim, known: ReadonlySet<number>, drawn: Set<number>): StoriesView {
  const last = sim.lastDay;
  const quest = sim.activeQuest();
  const entries = storyEntries(sim);
  for (const entry of entries) for (const id of entry.people) if (known.has(id)) drawn.add(id);
  return {
    social: { today: sim.socialTotal(), yesterday: last && last.day !== sim.today.day ? sim.socialTotal(last) : 0 },
    rentShare: sim.rentShare,
    loans: { count: sim.loans.length, total: sim.loans.reduce((s, l) => s + l.amount, 0) },
    offers: Object.keys(fxLabels).flatMap((kind) => {
      const fx = sim.offers.fx[kind];
      return fx && sim.day <= fx.until ? [{ kind, daysLeft: fx.until - sim.day + 1 }] : [];
    }),
    noRaidTill: sim.planRaidQuiet >= sim.day ? sim.planRaidQuiet : null,
    quest: quest && {
      title: quest.def.title,
      percent: quest.def.target > 1 ? Math.round((100 * quest.progress) / quest.def.target) : null,
    },
    entries,
    links: knownLinks(sim),
    heard: { newest: sim.heard.slice(0, HEARD_SHOWN), total: sim.heard.length },
  };
}

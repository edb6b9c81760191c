// The people tab's reading of the world: the known people in their order,
// the standing on each tile shown, and the errands a worker can run for many
// at once.

import type { BulkPlan, BulkProgress, ErrandKind, Sim } from '../../world';

/** How many more tiles the grid shows each time its end scrolls into view. */
export const PEOPLE_PAGE = 40;

/** Which of the known people the grid lists: those of one tier or all, and how many of them so far. */
export interface PeopleList {
  tier: number | null;
  shown: number;
}

export const ALL_PEOPLE: PeopleList = { tier: null, shown: PEOPLE_PAGE };

export interface PersonTile {
  id: number;
  tier: number;
  /** The relation's score, 0 to 100. */
  score: number;
  /** In a circle that has not let the player in. */
  locked: boolean;
  contacted: boolean;
  job: string;
  /** The person is in the tab's news. */
  news: boolean;
}

export interface PeopleView {
  /** Everyone known. */
  all: number;
  /** The tiers someone known stands at, highest first, with how many stand there. */
  tiers: readonly { tier: number; count: number }[];
  list: PeopleList;
  /** How many the list holds, of which only the first `list.shown` have tiles. */
  listed: number;
  tiles: readonly PersonTile[];
  /** The errand whose dialog is open, with what it would take. */
  errand: { kind: ErrandKind; plan: BulkPlan } | null;
  /** The errand under way, if any. */
  progress: BulkProgress | null;
}

/** The known people: those with news first, then by tier and score, highest first. */
export function orderedPeople(sim: Sim, known: ReadonlySet<number>): number[] {
  const news = sim.journalNews.get('people')?.ids ?? new Set<number>();
  const score = (id: number) => sim.soc.get(id)?.t ?? 0;
  return [...known].sort(
    (a, b) => Number(news.has(b)) - Number(news.has(a)) || sim.soc.tier(b) - sim.soc.tier(a) || score(b) - score(a) || a - b,
  );
}

function tileOf(sim: Sim, id: number, news: ReadonlySet<number> | undefined): PersonTile {
  return {
    id,
    tier: sim.soc.tier(id),
    score: sim.soc.get(id)?.t ?? 0,
    locked: sim.circleOf(id) !== null && sim.social.open?.[id] === undefined,
    contacted: sim.contactedToday(id).length > 0,
    job: sim.jobOf(id),
    news: news?.has(id) ?? false,
  };
}

/**
 * The tab's counts, the tiles the list shows and the errands; only the tiles
 * shown are read, so a long acquaintance costs one page of tiles, and
 * everyone on them goes into `drawn`.
 */
export function peopleView(sim: Sim, known: ReadonlySet<number>, list: PeopleList, errand: ErrandKind | null, drawn: Set<number>): PeopleView {
  const people = orderedPeople(sim, known);
  const count = new Map<number, number>();
  for (const id of people) {
    const tier = sim.soc.tier(id);
    count.set(tier, (count.get(tier) ?? 0) + 1);
  }
  const listed = list.tier === null ? people : people.filter((id) => sim.soc.tier(id) === list.tier);
  const news = sim.journalNews.get('people')?.ids;
  const tiles = listed.slice(0, list.shown).map((id) => tileOf(sim, id, news));
  for (const tile of tiles) drawn.add(tile.id);
  return {
    all: people.length,
    tiers: [6, 5, 4, 3, 2, 1, 0].filter((tier) => count.has(tier)).map((tier) => ({ tier, count: count.get(tier) ?? 0 })),
    list,
    listed: listed.length,
    tiles,
    errand: errand && { kind: errand, plan: sim.bulkPlan(errand) },
    progress: sim.bulkProgress(),
  };
}

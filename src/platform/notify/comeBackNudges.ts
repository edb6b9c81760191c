// The three come-back nudges, written from the player's own game: a story in
// progress, the closest neighbours, the debt, the stall. The picks depend on
// the day and the hour only, so two calls within an hour agree.

import { callName } from '../../content';
import type { Sim } from '../../world';
import { fillStoryText } from './fillStoryText';
import {
  debtNudges,
  gossipNudges,
  neighbourNudges,
  nudgeFallbacks,
  stallDishNames,
  stallNudges,
  storyNudges,
  type NotifyText,
} from './texts';

const hourMs = 3_600_000;
/** Debt due within this many days makes the second nudge about it. */
const debtNudgeDays = 3;

/** The entry at |seed| modulo the list's length. */
const pickBy = <T>(list: readonly T[], seed: number): T => list[Math.abs(seed) % list.length];

/** The text with each {name} of `values` put in. */
export function fillPlaceholders(text: string, values: Readonly<Record<string, string | number>>): string {
  return text.replace(/\{(\w+)\}/g, (whole, name: string) => (name in values ? String(values[name]) : whole));
}

/** The address forms of the two residents the player stands best with. */
function closestNeighbours(world: Sim): string[] {
  return Object.entries(world.social.rel)
    .sort(([, a], [, b]) => b.t - a.t)
    .slice(0, 2)
    .map(([id]) => world.resident(Number(id)))
    .filter((resident) => resident !== null)
    .map((resident) => callName(resident));
}

function firstDish(world: Sim): string | null {
  const stallId = world.ownedSlots.find((slot) => slot.stallId !== null)?.stallId;
  return stallId ? (stallDishNames[stallId] ?? stallId) : null;
}

/** Stories with notes that have not ended, in the order of the nudge table. */
const liveStories = (world: Sim): string[] =>
  Object.keys(storyNudges).filter((story) => (world.story.notes[story]?.length ?? 0) > 0 && !world.story.ended[story]);

export function comeBackNudges(world: Sim, now = Date.now()): [NotifyText, NotifyText, NotifyText] {
  const neighbours = closestNeighbours(world);
  const dish = firstDish(world);
  const daysLeft = world.debtDaysLeft();
  const values = {
    a: neighbours[0] ?? nudgeFallbacks.firstNeighbour,
    b: neighbours[1] ?? nudgeFallbacks.secondNeighbour,
    me: world.playerName || nudgeFallbacks.me,
    debt: Math.ceil(world.agentDebt),
    days: daysLeft ?? 0,
    stall: dish ?? nudgeFallbacks.stall,
  };
  const filled = (nudge: NotifyText, story?: string): NotifyText => {
    const text = (s: string) => fillPlaceholders(story ? fillStoryText(world, story, s) : s, values);
    return { title: text(nudge.title), body: text(nudge.body) };
  };
  const stories = liveStories(world);
  const storyNudge = (seed: number): NotifyText => {
    const story = pickBy(stories, seed);
    return filled(pickBy(storyNudges[story], seed), story);
  };
  const f = world.day * 31 + Math.floor(now / hourMs);
  const debtDue = daysLeft !== null && world.agentDebt > 0 && daysLeft <= debtNudgeDays;

  const first = stories.length > 0 ? storyNudge(f) : filled(pickBy(gossipNudges, f));
  let second: NotifyText;
  if (debtDue) second = filled(pickBy(debtNudges, f));
  else if (dish !== null) second = filled(pickBy(stallNudges, f));
  else if (neighbours.length > 0) second = filled(pickBy(neighbourNudges, f));
  else second = filled(pickBy(gossipNudges, f + 3));
  let third: NotifyText;
  if (neighbours.length > 0) third = filled(pickBy(neighbourNudges, f + 1));
  else if (stories.length > 0) third = storyNudge(f + 7);
  else third = filled(pickBy(gossipNudges, f + 5));
  return [first, second, third];
}

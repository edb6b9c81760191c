// The Journal's development page: seeded worlds with nobody known, with a
// lived-in neighbourhood, or with every resident an acquaintance, and the
// page drawn over them at any tab, for the browser test to look at.

import { ArtBaker, browserArtHost } from '../../art';
import { openInterior } from '../../scene/interior';
import { defaultWorldConfig } from '../../shared';
import { relationshipTiers, Sim } from '../../world';
import { PIXEL_BUDGET } from '../canvas/canvasBudget';
import { renderJournal, unmountJournal } from '../renderJournal';

const SEED = 20260925;
const SETTLE_MS = 150;

let sim: Sim | null = null;
let art: ArtBaker | null = null;
const calls: string[] = [];

const host = {
  back: () => void calls.push('back'),
  tab: (id: string) => void showJournal(id),
  leave: () => void calls.push('leave'),
  interior(homeKey: string, onClose: () => void) {
    calls.push(`interior ${homeKey}`);
    if (!openInterior(sim!, homeKey, onClose)) onClose();
  },
};

function befriend(world: Sim, id: number, tier: number): void {
  const row = relationshipTiers[tier];
  const r = world.soc.ensure(id, world.day);
  r.t = row.score;
  for (const kind of (['buy', 'talk', 'help', 'favor'] as const).slice(0, Math.max(1, row.kinds))) r.k[kind] = 1;
}

/**
 * The stories under way: two beats of the repair shop's story and one of the
 * sisters', its mechanic's room open behind his door, and the first clue of
 * the noodle-cart woman's secret. Some of each cast are known, some not.
 */
function tellStories(world: Sim): void {
  const director = world.director;
  director.castAll();
  for (const [story, beat] of [
    ['attic', 'gossipMeet'],
    ['attic', 'copMorning'],
    ['sisters', 'elderHint'],
  ]) {
    director.markSeen(story, beat);
  }
  const attic = world.story.cast.attic;
  for (const role of ['mechanic', 'gossip', 'cop', 'apprentice']) befriend(world, attic[role], 2);
  befriend(world, world.story.cast.sisters.elder, 1);
  world.story.doors[world.resident(attic.mechanic)!.home!] = 'attic/attic';
  const secret = world.allSecrets[0];
  world.secrets[secret.id] = { found: [secret.clues[0].id] };
  befriend(world, Object.values(world.secretCast[secret.id])[0], 1);
}

/** The repair shop's mechanic, whose room waits behind his door: his card opens at the next drawing. */
export function focusStoryDoor(): number {
  const id = sim!.story.cast.attic.mechanic;
  sim!.journalFocus = id;
  return id;
}

/** A world of that kind: "empty", "busy" (some friends, links, a story, perks) or "all" (every resident known). */
export function openJournalWorld(kind: 'empty' | 'busy' | 'all'): { known: number } {
  unmountJournal();
  sim = new Sim(defaultWorldConfig, SEED);
  art ??= new ArtBaker(browserArtHost);
  const world = sim;
  world.day = 9;
  if (kind === 'busy') {
    const adults = world.residents.filter((r) => r.age !== 'kid').slice(0, 24);
    adults.forEach((r, i) => befriend(world, r.id, 1 + (i % 6)));
    for (const member of world.familyOf(adults[0].id)) befriend(world, member.id, 2);
    world.social.known[`${adults[1].id}-${adults[2].id}`] = 'vợ chồng';
    world.social.known[`${adults[2].id}-${adults[3].id}`] = 'nợ tiền';
    world.social.known[`${adults[4].id}-${adults[5].id}`] = 'bạn cũ';
    world.social.known[`${adults[1].id}-${adults[3].id}`] = 'hàng xóm';
    world.social.intros.push([adults[3].id, adults[6].id, 3]);
    world.soc.note(adults[0].id, 'Sáng nào cũng ghé mua xôi.', 3);
    world.achieved = { friend: 4, know20: 5, days7: 7, attic_turn: 8, ticket_police: 6 };
    world.rentShare = 120;
    world.offers.fx.supply = { until: 11, v: 0.1 };
    world.heard.push({ day: 9, hour: 10, who: 'Chú Tư', text: 'Nghe nói phường sắp ra quân.' });
    tellStories(world);
    world.markNews('people', [adults[5].id]);
    world.markNews('achievements');
    // The day is over, so a favour asked now is refused.
    world.phase = 'summary';
  } else if (kind === 'all') {
    for (const r of world.residents) befriend(world, r.id, 1 + (r.id % 3));
  }
  return { known: world.knownIds().size };
}

/** Draws the Journal at a tab and lets React and the head sheets settle. */
export async function showJournal(tab: string): Promise<void> {
  if (!sim || !art) throw new Error('the world is not made yet');
  renderJournal(sim, art, tab, host);
  await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
}

export function setJournalFocus(index: number): number {
  const id = sim!.soc.acquaintances()[index];
  sim!.journalFocus = id;
  return id;
}

/** Every canvas on the page within the pixel budget: the largest backing store seen. */
export function canvasPixels(): { largest: number; within: boolean; count: number } {
  const canvases = [...document.querySelectorAll('#journal-page canvas')] as HTMLCanvasElement[];
  const largest = Math.max(0, ...canvases.map((c) => c.width * c.height));
  return { largest, within: largest <= PIXEL_BUDGET, count: canvases.length };
}

export const journalCalls = (): string[] => calls;

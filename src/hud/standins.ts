// Operations of parts of the game that the HUD and its screens call and that
// are not built yet. Each has the signature of the real one; when that one
// lands, its import takes the place of the stand-in here and nothing else
// changes. The panels and cards do what their own code does when the world
// holds nothing for them: a card closes at once, a panel stays shut.

import { Sim } from '../world';
import type { RequestAnswer } from '../world/social/visits/lifeRequests';

// ------------------------------------------------------------ world operations of the social life

/** Plays the bankruptcy cut-scene; the world marks it shown. */
export function playBankrupt(world: Sim): void {
  world.bankruptShown = true;
}

// ------------------------------------------------------------ the social life's visits, deals and stories
//
// The world's own operation is called where the world already has one (a
// test or a development page may give a world its own); otherwise each
// answers as the world does with nobody visiting.

/** A surprise visit's card: its title and its answers with what each needs. */
export type { SurpriseCard } from '../world/social/surprises';
/** What one answer of a life request does. */
export type SurpriseAnswerDef = Pick<RequestAnswer, 'id' | 'cost' | 'loan' | 'gain' | 'fam' | 'crowd'>;

/** The investor's package on offer and why he came: the world's. */
export type { InvestorPackage as AngelPackage, InvestorContext } from '../world/social/angel/investorData';
export { investorContext, investorFullName } from '../world/social/angel/investorData';
export { linkId } from '../world/social/angel/shareLinks';

/** The Journal's teaser for the day summary. */
export interface StoryTeaser {
  text: string;
  tab: string;
}

/** The story director's reading side: story titles, each story's cast and its texts filled. */
export interface StoryReader {
  defs: Record<string, { title: string }>;
  state: { cast: Record<string, Record<string, number>> };
  text(story: string, template: string): string;
}

/** The three settlements of a crash into a stall (k). */
export interface CrashOffer {
  full: number;
  half: number;
  meds: number;
  police: number;
}

interface LaterWorld {
  resolveStoryChoice?(id: string): void;
  storyTeaser?(): StoryTeaser | null;
}

const later = (world: Sim) => world as Sim & LaterWorld;

export const surpriseNow = (world: Sim) => world.surpriseNow();
/** The answers of the request behind the surprise visit now on. */
export const surpriseAnswers = (world: Sim) => world.surpriseAnswers();
export const chooseSurprise = (world: Sim, id: string): string | null => world.chooseSurprise(id);

/** The story director as the story-choice panel reads it. */
export function storyReader(world: Sim): StoryReader {
  const director = world.director as Partial<StoryReader>;
  if (director.defs && director.state && director.text) return director as StoryReader;
  return { defs: {}, state: { cast: world.story.cast }, text: (_story, template) => template };
}
export const resolveStoryChoice = (world: Sim, id: string): void => later(world).resolveStoryChoice?.(id);
export const storyTeaser = (world: Sim): StoryTeaser | null => later(world).storyTeaser?.() ?? null;

export const angelPackage = (world: Sim) => world.angelPackage();
export const acceptAngel = (world: Sim): void => world.acceptAngel();
export const skipAngel = (world: Sim): void => world.skipAngel();


// ------------------------------------------------------------ the street events' answers

export const resolveRaid = (world: Sim, answer: 'fine' | 'refuse'): void => world.resolveRaid(answer);
/** The crash's settlements: full damage, half, nothing, and 1.2 × damage through the police. */
export const crashOffer = (world: Sim): CrashOffer | null => world.crashOffer();
export const resolveCrash = (world: Sim, choice: 'full' | 'half' | 'meds' | 'police'): void => world.resolveCrash(choice);
export const resolveIncident = (world: Sim, answer: boolean | 'police'): void => world.resolveIncident(answer);

/** Days a refused raid keeps the tables. */
export const raidSeizeDays = (): number => Sim.RAID.seizeDays;

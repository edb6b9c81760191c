// Putting words in a speaker's bubble, and what a speaker is called by the
// one who speaks to it.

import { personCallName } from '../../boot/shared';
import { isHero, type Speaker } from '../residents/speakers';

/** The hero's own words carry this key; dialogue lines carry theirs. */
export const HERO_SAY_KEY = 'hero.say';
/** How a customer addresses the player. */
export const HERO_ADDRESS = 'chủ quán';

export function speak(who: Speaker, text: string, key: string, secs: number): void {
  who.say = text;
  who.sayKey = key;
  who.sayTimer = secs;
}

/** The listener's address form; empty for nobody. */
export function addressOf(target: Speaker | null | undefined): string {
  if (!target) return '';
  if (isHero(target)) return HERO_ADDRESS;
  return personCallName(target as Parameters<typeof personCallName>[0]);
}

/** Silent: nothing in its bubble. */
export function silent(who: Speaker): boolean {
  return !((who.sayTimer ?? 0) > 0);
}

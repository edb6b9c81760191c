// Putting words in a speaker's bubble and keeping them there long enough to
// read, and what a speaker is called by the one who speaks to it.

import { personCallName, sayDuration } from '../../shared';
import type { Hero, Person } from '../records';
import { isHero, type Speaker } from '../residents/speakers';
import { laterPersonFields } from '../core/people';
import { laterHeroFields } from '../hero/heroFields';
import { laterWorkerFields } from '../business/staff/workerFields';

declare module '../records' {
  interface Person {
    /** The dialogue line of the words in the bubble. */
    sayKey?: string;
    /** The text whose bubble time was last granted. */
    saySeen?: string;
  }
  interface Hero {
    sayKey?: string;
    saySeen?: string;
  }
  interface Worker {
    say?: string | null;
    sayTimer?: number;
    sayKey?: string;
    saySeen?: string;
  }
}

laterPersonFields('sayKey', 'saySeen');
laterHeroFields.register(['sayKey', 'saySeen']);
laterWorkerFields.register(['say', 'sayTimer', 'sayKey', 'saySeen']);

/** The hero's own words carry this key; dialogue lines carry theirs. */
export const HERO_SAY_KEY = 'hero.say';
/** How a customer addresses the player. */
export const HERO_ADDRESS = 'chủ quán';

export function speak(who: Speaker, text: string, key: string, secs: number): void {
  who.say = text;
  who.sayKey = key;
  who.sayTimer = secs;
}

/** A new text keeps its bubble at least as long as reading it takes; then the timer runs down and clears it. */
export function stepBubble(who: Person | Hero, dt: number): void {
  if (who.sayTimer <= 0) return;
  if (who.say && who.say !== who.saySeen) {
    who.saySeen = who.say;
    who.sayTimer = Math.max(who.sayTimer, sayDuration(who.say));
  }
  who.sayTimer -= dt;
  if (who.sayTimer <= 0) {
    who.sayTimer = 0;
    who.say = null;
  }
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

// Fixed lines said in the speaker's own words, not drawn from the dialogue table.

import type { Hero, Person } from '../../records';

/** Shows the text over the hero or a person for the given seconds. */
export function sayText(speaker: Hero | Person, text: string, secs: number): void {
  speaker.say = text;
  speaker.sayTimer = secs;
}

/** The hero is saying something already. */
export function heroSpeaking(hero: Hero): boolean {
  return hero.sayTimer > 0;
}

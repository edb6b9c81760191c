// Fixed lines the hero says in his own words, not drawn from the dialogue table.

import type { Hero } from '../../records';

export function heroSays(hero: Hero, text: string, secs: number): void {
  hero.say = text;
  hero.sayTimer = secs;
}

/** The hero is saying something already. */
export function heroSpeaking(hero: Hero): boolean {
  return hero.sayTimer > 0;
}

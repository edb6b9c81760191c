// On the title's demo street the hero stands and invites the player in.

import type { Sim } from '../Sim';
import { worldTexts } from '../core/texts';

/** Seconds the demo hero's invitation shows; renewed every step. */
const DEMO_INVITE_SECS = 1;

export function stepDemoHero(sim: Sim): void {
  sim.hero.pose = 'idle';
  sim.hero.say = worldTexts.demoInvite;
  sim.hero.sayTimer = DEMO_INVITE_SECS;
}

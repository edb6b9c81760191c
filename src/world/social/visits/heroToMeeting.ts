// The hero taken by a pavement visit: he leaves his own tasks and walks to
// the meeting point, where he turns to the visitor.

import type { Sim } from '../../Sim';
import type { Hero } from '../../records';
import { face } from '../../business/leases';

/** The hero leaves the task, the work and the counter he was at. */
export function heroLeavesTasks(hero: Hero): void {
  hero.task = null;
  hero.work = null;
  hero.atSlot = null;
}

/** One step of the hero, his tasks left, toward the meeting point; true once he stands there, turned to the visitor. */
export function heroToMeeting(sim: Sim, meet: { meetX: number; meetY: number }, visitor: { x: number } | undefined, dt: number): boolean {
  const hero = sim.hero;
  heroLeavesTasks(hero);
  if (!sim.moveHero(meet.meetX, meet.meetY, dt)) return false;
  if (visitor) face(hero, visitor.x);
  return true;
}

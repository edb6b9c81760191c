// The people a scene claims: extras it makes, its walks, and letting them go.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Look, Person } from '../../records';
import type { Resident } from '../../../content';
import { viewCentre } from '../../core/view';
import { SCENE_PATIENCE } from '../sceneKit';

declare module '../../Sim' {
  interface Sim {
    /** Sends a scene's actor off the street toward the nearer side of the view, free of scene, pose and reaction. */
    releaseCast(person: Person): void;
    /** A new extra of an event, on the street at once (as the resident, when one is given). */
    scenePerson(resident: Resident | null, look: Look, x: number, y: number, dir: -1 | 1): Person;
    /** A scene's walk at the normal pace; true on arrival. */
    npcWalk(person: Person, x: number, y: number, dt: number): boolean;
    /** A scene's walk at a pace of its own, posed walking on the way; true on arrival. */
    noodleWalk(person: Person, x: number, y: number, dt: number, speed?: number): boolean;
  }
}

/** Nobody stands above this far below the façade once let go. */
const BELOW_FACADE = 6;
const SCENE_PERSON_MIN_X = 80;

/**
 * Scenes that claim people under the event slot's name ("event") without
 * being the event: each lists the ids it holds, so the event's end spares them.
 */
const eventCastHolders: Array<(sim: Sim) => readonly number[]> = [];

export function registerEventCastHolder(holds: (sim: Sim) => readonly number[]): void {
  eventCastHolders.push(holds);
}

/** The person belongs to a scene other than the running event. */
export function heldByOtherScene(sim: Sim, p: Person): boolean {
  if (p.cast !== undefined && p.cast !== 'event') return true;
  return eventCastHolders.some((holds) => holds(sim).includes(p.id));
}

simMethods({
  releaseCast(p: Person): void {
    p.cast = undefined;
    p.scene = undefined;
    p.react = undefined;
    p.route = null;
    p.followId = null;
    p.approach = false;
    this.leaveStreet(p, p.x < viewCentre(this) ? -1 : 1);
    const top = this.config.facadeY + BELOW_FACADE;
    if (p.y < top) p.y = top;
  },

  scenePerson(resident: Resident | null, look: Look, x: number, y: number, dir: -1 | 1): Person {
    const p = this.newPerson('npc', null, look, Math.max(SCENE_PERSON_MIN_X, x), y, dir);
    if (resident) this.applyResident(p, resident);
    p.state = 'npc';
    p.cast = 'event';
    p.patience = SCENE_PATIENCE;
    this.people.push(p);
    return p;
  },

  npcWalk(p: Person, x: number, y: number, dt: number): boolean {
    return this.walkTo(p, x, y, dt, 1);
  },

  noodleWalk(p: Person, x: number, y: number, dt: number, speed = 1): boolean {
    const arrived = this.walkTo(p, x, y, dt, speed);
    if (!arrived) p.scene = { pose: 'walk', mood: 'calm' };
    return arrived;
  },
});

// The stall acts: the routines a vendor plays while idle at a stall or the
// ticket stand, their registry and the player the hero and worker views own.
// Loading this module registers every kind's acts.

import './kinds';

export { ActPlayer } from './ActPlayer';
export { bakeActProp } from './bakeActProp';
export { actProps, dessertColours } from './props/actProps';
export { actsFor, registerActs } from './registry';
export type { Act, ActContext, ActFrame, ActRig, Weather } from './types';

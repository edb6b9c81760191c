// The player's street-liveliness setting as the world reads it. Boot points
// the hook at the setting; a world on its own runs at the middle level.

import { simStatics } from '../extendSim';

export interface Liveliness {
  /** Crowd multiplier of the effective level: 0.55, 1 or 1.7. */
  readonly mult: number;
  /** The level in force, 0, 1 or 2, after the graphics cap. */
  readonly effective: number;
}

declare module '../Sim' {
  namespace Sim {
    /** The street-liveliness setting (boot installs the player's). */
    let lively: Liveliness;
  }
}

export const MIDDLE_LIVELINESS: Liveliness = Object.freeze({ mult: 1, effective: 1 });

simStatics({ lively: MIDDLE_LIVELINESS });

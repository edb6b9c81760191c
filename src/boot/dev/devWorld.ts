// What the developer panel reaches of the world and the street scene: the
// world's own type, and the few scene members the panel switches.

import type { Sim } from '../../world';

export type DevWorld = Sim;

/** The street scene's developer switches and camera. */
export interface DevScene {
  debugZoom: number;
  debugLabels: boolean;
  debugIntent: boolean;
  setDebugZoom(zoom: number): void;
  focusOn(x: number): void;
  readonly hud: { visible: boolean };
  /** The balconies' life, for the situations that start it at once. */
  readonly ambient: {
    readonly balcony: { blowLaundryNow(left: number, right: number): void; coupleNow(left: number, right: number): void };
  };
}

/** What the panel works on now: the current world and its scene, either of which may be missing. */
export interface DevTargets {
  sim: DevWorld | null;
  scene: DevScene | null;
}

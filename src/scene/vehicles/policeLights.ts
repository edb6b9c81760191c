// The light bar on the police pickup's cab: two lamps that swap their bright
// colour every quarter second while the siren is on, dark while it is off.

import type { Graphics } from 'pixi.js';
import { redrawOnKey } from '../../art';

/** Lamp colours [left, right] by state: the two flashing phases, then off. */
const LAMPS = {
  0: [0xff3b30, 0x2a4a8a],
  1: [0x7a2a28, 0x2f7bff],
  off: [0x9a5a58, 0x5a6a8a],
} as const;

const LAMP_XS = [52, 80] as const;
const LAMP_Y = -190;
const LAMP_W = 28;
const LAMP_H = 14;
const LAMP_CORNER = 4;
const FLASHES_PER_SECOND = 4;

export type LightState = keyof typeof LAMPS;

/** On unless the record says the siren is off; while on, the phase alternates every 0.25 s. */
export function lightState(siren: boolean | undefined, t: number): LightState {
  if (siren === false) return 'off';
  return Math.floor(FLASHES_PER_SECOND * t) % 2 === 0 ? 0 : 1;
}

/** Draws the lamps for that state; only when it changed. */
export function drawLights(graphics: Graphics, state: LightState): void {
  redrawOnKey(graphics, state, (g) => {
    LAMP_XS.forEach((x, i) => g.roundRect(x, LAMP_Y, LAMP_W, LAMP_H, LAMP_CORNER).fill(LAMPS[state][i]));
  });
}

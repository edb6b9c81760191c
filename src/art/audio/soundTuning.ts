// Levels and limits of the street sounds: peak gains before the distance
// factor, and the engine voice of each vehicle shape.

import type { VehicleShape } from '../../content';

export const levels = {
  master: 1.25,
  rainHiss: 0.12,
  rainBody: 0.16,
  rainMid: 0.07,
  city: 0.05,
  engine: 0.045,
  tyre: 0.05,
  drip: 0.05,
  thunder: 0.35,
  horn: 0.035,
  bird: 0.025,
  coin: 0.06,
  tear: 0.07,
  chime: 0.07,
  bus: 0.08,
  bark: 0.1,
  meow: 0.07,
  hiss: 0.05,
  squeak: 0.03,
  knock: 0.22,
  shutter: 0.05,
  cricket: 0.012,
} as const;

export interface EngineTone {
  /** Base frequency in Hz. */
  f0: number;
  lowPass: number;
  /** Depth of the engine's amplitude flutter. */
  am: number;
  level: number;
}

/** Shapes missing here make no engine sound. */
export const engineTones: Partial<Record<VehicleShape, EngineTone>> = {
  bike: { f0: 92, lowPass: 1100, am: 0.55, level: 1 },
  cargo: { f0: 70, lowPass: 800, am: 0.6, level: 1.1 },
  car: { f0: 52, lowPass: 420, am: 0.15, level: 0.9 },
  truck: { f0: 44, lowPass: 340, am: 0.3, level: 1.4 },
  garbage: { f0: 42, lowPass: 320, am: 0.3, level: 1.4 },
  bus: { f0: 40, lowPass: 300, am: 0.25, level: 1.6 },
};

export const MAX_ONE_SHOTS = 14;
export const ENGINE_VOICES = 3;
/** The fixed stereo positions one-shots play through. */
export const panPositions: readonly number[] = [-0.8, -0.5, -0.25, 0, 0.25, 0.5, 0.8];
/** Sounds are handed to the audio clock this far ahead of now. */
export const LEAD = 0.01;

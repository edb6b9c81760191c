import type { Point } from '../RoughPainter';

/**
 * The geometry of a motorbike model, as offsets from its ground origin (the
 * point under the bike's centre where the wheels touch the ground; y up is
 * negative). The rider's rig sits on the seat, foot and grip points.
 */
export interface MotorbikeModel {
  /** Wheel radius. */
  r: number;
  /** x of the rear and the front wheel centres. */
  wheels: readonly [number, number];
  seat: Point;
  foot: Point;
  grip: Point;
  /** The rider's forward lean in radians. */
  lean: number;
}

export const motorbikeModels = {
  cub: { r: 30, wheels: [-78, 78], seat: [-24, -96], foot: [14, -58], grip: [58, -118], lean: 0.05 },
  dream: { r: 30, wheels: [-78, 78], seat: [-24, -96], foot: [14, -58], grip: [58, -118], lean: 0.05 },
  wave: { r: 30, wheels: [-80, 80], seat: [-28, -96], foot: [10, -58], grip: [60, -116], lean: 0.1 },
  sh: { r: 34, wheels: [-82, 82], seat: [-32, -108], foot: [22, -72], grip: [60, -126], lean: 0.02 },
  vision: { r: 28, wheels: [-74, 74], seat: [-28, -96], foot: [22, -62], grip: [56, -114], lean: 0.02 },
  exciter: { r: 32, wheels: [-82, 82], seat: [-26, -100], foot: [-2, -58], grip: [48, -108], lean: 0.38 },
  do: { r: 32, wheels: [-82, 82], seat: [-26, -100], foot: [-2, -58], grip: [48, -108], lean: 0.34 },
} as const satisfies Record<string, MotorbikeModel>;

export type MotorbikeModelName = keyof typeof motorbikeModels;

/** The model of that name, or `wave`, which every caller falls back to. */
export function motorbikeModelName(model: string): MotorbikeModelName {
  return Object.hasOwn(motorbikeModels, model) ? (model as MotorbikeModelName) : 'wave';
}

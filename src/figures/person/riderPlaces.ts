// Where riders sit on each vehicle shape, in the vehicle's unscaled frame (x
// along its direction), and the saddle geometry their legs and hands reach.
// The vehicle view draws the vehicles at the same scales.

import { motorbikeModels, type MotorbikeModel } from '../../art';
import type { VehicleShape } from '../../content';
import type { Point } from '../rig/Rig';

export interface RiderPlace {
  x: number;
  y: number;
  pose: 'ride' | 'pedal' | 'drive';
  /** The rider is drawn behind the vehicle's body (inside a cab). */
  behind: boolean;
}

export const riderPlaces: Partial<Record<VehicleShape, RiderPlace>> = {
  bike: { x: -6, y: -27, pose: 'ride', behind: false },
  bicycle: { x: -14, y: -30, pose: 'pedal', behind: false },
  cargo: { x: 76, y: -38, pose: 'ride', behind: false },
  car: { x: 50, y: 5, pose: 'drive', behind: true },
  garbage: { x: 120, y: 5, pose: 'drive', behind: true },
  truck: { x: 150, y: 5, pose: 'drive', behind: true },
  bus: { x: 330, y: -60, pose: 'drive', behind: true },
};

const vehicleScales: Partial<Record<VehicleShape, number>> = {
  bike: 0.75,
  bicycle: 0.72,
  car: 1,
  cargo: 0.9,
  garbage: 1,
  truck: 1,
  bus: 0.92,
};

export function vehicleScale(shape: VehicleShape): number {
  return vehicleScales[shape] ?? 1;
}

/** The seat, foot rest, grip and lean of a saddle, in the vehicle's frame. */
export interface Saddle {
  seat: Point;
  foot: Point;
  grip: Point;
  lean: number;
}

export const bicycleSaddle = { seat: { x: -20, y: -100 }, crank: { x: -2, y: -52 }, crankRadius: 12, grip: { x: 72, y: -112 }, lean: 0.32 };

export const cargoSaddle: Saddle = { seat: { x: 79, y: -100 }, foot: { x: 70, y: -46 }, grip: { x: 130, y: -118 }, lean: 0.1 };

const point = ([x, y]: readonly [number, number]): Point => ({ x, y });

/** A motorbike model's saddle; a model missing from the table sits like a `wave`. */
export function motorbikeSaddle(model: string): Saddle {
  const m: MotorbikeModel = Object.hasOwn(motorbikeModels, model) ? motorbikeModels[model as keyof typeof motorbikeModels] : motorbikeModels.wave;
  return { seat: point(m.seat), foot: point(m.foot), grip: point(m.grip), lean: m.lean };
}

/** The rig's scale for a body. */
export const FIGURE_SCALE = 0.72;
export const KID_SCALE = 0.66;
export const ELDER_SCALE = 0.95;

export function bodyScale(body: string): number {
  return FIGURE_SCALE * (body === 'kid' ? KID_SCALE : body === 'elder' ? ELDER_SCALE : 1);
}

/** The rig's hips sit this many rig units above its feet. */
export const HIP_HEIGHT = 62;

// What a vehicle's body looks like by its kind's shape: the baked picture
// with the point it stands on, and where its wheels turn. The pictures are
// drawn without wheels; the view puts wheel sprites at these places.

import type { Texture } from 'pixi.js';
import { motorbikeModels, type ArtBaker, type MotorbikeModel } from '../../art';
import type { VehicleShape } from '../../content';
import { shapeOf } from '../../world';

/** The police pickup's kind; every other truck is a flatbed. */
export const POLICE_KIND = 'xecanhsat';

export interface Wheels {
  radius: number;
  /** x of each wheel centre, along the vehicle's way. */
  xs: readonly number[];
  /** y of the wheel centres. */
  y: number;
  /** Thin bicycle wheels, drawn behind the frame. */
  spoked: boolean;
}

export interface VehicleBody {
  texture: Texture;
  /** The ground point under the vehicle's centre, as a share of the picture's size. */
  anchorX: number;
  anchorY: number;
  wheels: Wheels;
}

/** What a body is painted from: a vehicle record, or a bike on a tow bed. */
export interface VehicleLook {
  defId: string;
  model: string;
  color: number;
}

type Painter = (art: ArtBaker, look: VehicleLook) => Texture;

interface Frame {
  paint: Painter;
  size: readonly [number, number];
  anchor: readonly [number, number];
  wheels: Wheels;
}

const solid = (radius: number, xs: readonly number[], y = -radius): Wheels => ({ radius, xs, y, spoked: false });

const frames: Partial<Record<VehicleShape, Frame>> = {
  bus: { paint: (art, v) => art.bus(v.color), size: [900, 300], anchor: [450, 296], wheels: solid(40, [-290, 290]) },
  truck: {
    paint: (art, v) => (v.defId === POLICE_KIND ? art.policePickup() : art.flatbedTruck(v.color)),
    size: [480, 220],
    anchor: [240, 216],
    wheels: solid(34, [-150, 160]),
  },
  garbage: { paint: (art, v) => art.garbageTruck(v.color), size: [440, 220], anchor: [220, 216], wheels: solid(34, [-130, 120]) },
  cargo: { paint: (art, v) => art.cargoTrike(v.color), size: [320, 170], anchor: [160, 166], wheels: solid(28, [-90, 100]) },
  car: { paint: (art, v) => art.car(v.color), size: [420, 200], anchor: [210, 196], wheels: solid(34, [-110, 90]) },
  bicycle: {
    paint: (art, v) => art.bicycle(v.color),
    size: [240, 150],
    anchor: [120, 146],
    wheels: { radius: 36, xs: [-68, 68], y: -38, spoked: true },
  },
};

/** A model's geometry; a model missing from the table is a `wave`. */
export function motorbikeModelOf(model: string): MotorbikeModel {
  return Object.hasOwn(motorbikeModels, model) ? motorbikeModels[model as keyof typeof motorbikeModels] : motorbikeModels.wave;
}

function motorbikeFrame(model: string): Frame {
  const m = motorbikeModelOf(model);
  return { paint: (art, v) => art.motorbike(v.color, v.model), size: [280, 170], anchor: [140, 166], wheels: solid(m.r, m.wheels) };
}

/** The shape a vehicle is drawn as; a kind missing from the catalog is drawn as a motorbike. */
export function drawnShape(defId: string): VehicleShape {
  return shapeOf(defId, 'none');
}

/** The body of a shape: a motorbike for a bike and for any shape without a picture of its own. */
export function vehicleBody(art: ArtBaker, shape: VehicleShape, look: VehicleLook): VehicleBody {
  const frame = frames[shape] ?? motorbikeFrame(look.model);
  return {
    texture: frame.paint(art, look),
    anchorX: frame.anchor[0] / frame.size[0],
    anchorY: frame.anchor[1] / frame.size[1],
    wheels: frame.wheels,
  };
}

/** Where the two blinkers stand, or none on a bicycle. */
export function blinkerSpots(shape: VehicleShape): Array<readonly [number, number]> {
  if (shape === 'bicycle') return [];
  return shape === 'car' ? [[-190, -80], [190, -80]] : [[-118, -70], [118, -70]];
}

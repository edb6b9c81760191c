// A rider's place on a vehicle: where the rig stands, its pose and depth,
// and the legs and hands on the saddle. Mounting a two-wheeler walks to its
// side, then swings a leg over; a driver slides in.

import type { VehicleShape } from '../../content';
import type { Person, Sim, Vehicle } from '../../world';
import type { Point, Rig } from '../rig/Rig';
import {
  HIP_HEIGHT,
  bicycleSaddle,
  bodyScale,
  cargoSaddle,
  motorbikeSaddle,
  riderPlaces,
  vehicleScale,
  type RiderPlace,
  type Saddle,
} from './riderPlaces';

/** How a rider is drawn this frame. */
export interface RiderFrame {
  x: number;
  y: number;
  z: number;
  dir: -1 | 1;
  pose: string;
  /** Units the legs walk this frame though the rig may not move on screen. */
  step: number;
  /** The legs and hands on the saddle, set after the pose; null when not seated. */
  ik: ((rig: Rig) => void) | null;
  /** The leg-over progress while mounting, −1 when not. */
  swing: number;
  /** On a two-wheeler or a cargo trike (the poncho's riders). */
  saddled: boolean;
  place: RiderPlace;
}

const saddledShapes: ReadonlySet<VehicleShape> = new Set(['bike', 'bicycle', 'cargo']);
/** The walk to the saddle's side takes this much of the mounting. */
const WALK_PART = 0.4;
const MOUNT_STEP = 3;
const SIDE_BEHIND = 10;
const SIDE_ABOVE = 8;
const PILLION_BACK = 36;
const PILLION_DOWN = 2;
const CRANK_TURN = 40;

/** A pillion is the second rider of a motorbike. */
export function isPillion(person: Person, vehicle: Vehicle, shape: VehicleShape): boolean {
  return person.pillion === true && vehicle.pillion === person.id && vehicle.riderId !== person.id && shape === 'bike';
}

/** The saddle of a seated rider of a two-wheeler or trike, in the vehicle's frame. */
function saddleOf(shape: VehicleShape, vehicle: Vehicle): Saddle {
  if (shape === 'cargo') return cargoSaddle;
  if (shape === 'bicycle') {
    const { seat, grip, lean } = bicycleSaddle;
    return { seat, foot: bicycleSaddle.crank, grip, lean };
  }
  return motorbikeSaddle(vehicle.model);
}

/**
 * Places a mounted person on a vehicle with a rider place; null when the
 * person is not mounted or the vehicle has no place (drawn on foot).
 */
export function riderFrame(person: Person, vehicle: Vehicle | undefined, shape: VehicleShape, sim: Sim, lastVehicleX: number): RiderFrame | null {
  const place = riderPlaces[shape];
  if (!person.mounted || !vehicle || !place) return null;
  const vs = vehicleScale(shape);
  const dir = vehicle.dir;
  const pillion = isPillion(person, vehicle, shape);
  const saddled = saddledShapes.has(shape);
  const rider = { x: vehicle.x + place.x * vs * dir, y: vehicle.y + place.y * vs };
  const spot = sim.mountSpot(vehicle);
  const k = person.mountT;
  const frame: RiderFrame = { ...rider, z: vehicle.y + 1, dir, pose: place.pose, step: 0, ik: null, swing: -1, saddled, place };
  if (shape === 'bicycle') frame.step = Math.abs(vehicle.x - lastVehicleX) / 2;

  if (!saddled) {
    frame.x = spot.x + (rider.x - spot.x) * k;
    frame.y = spot.y + (rider.y - spot.y) * k;
    if (k < 1) frame.step = k > 0 ? MOUNT_STEP : 0;
    if (k <= 0.5) {
      frame.pose = 'walk';
      frame.z = spot.y;
    } else {
      frame.z = place.behind ? vehicle.y - 1 : vehicle.y + (pillion ? 0.5 : 1);
    }
    return frame;
  }

  const saddle = saddleOf(shape, vehicle);
  const seat = pillion ? { x: saddle.seat.x - PILLION_BACK, y: saddle.seat.y + PILLION_DOWN } : saddle.seat;
  const seated = {
    x: vehicle.x + seat.x * vs * dir,
    y: vehicle.y + seat.y * vs + HIP_HEIGHT * bodyScale(person.body),
  };
  if (k > 0 && k < 1) {
    const side = { x: seated.x - SIDE_BEHIND * dir, y: vehicle.y - SIDE_ABOVE };
    if (k < WALK_PART) {
      const f = k / WALK_PART;
      frame.x = spot.x + (side.x - spot.x) * f;
      frame.y = spot.y + (side.y - spot.y) * f;
      frame.pose = 'walk';
      frame.step = MOUNT_STEP;
      frame.z = spot.y;
    } else {
      const f = (k - WALK_PART) / (1 - WALK_PART);
      frame.x = side.x + (seated.x - side.x) * f;
      frame.y = side.y + (seated.y - side.y) * f * f;
      frame.pose = 'stand';
      frame.z = vehicle.y + 1;
      frame.swing = f;
    }
    return frame;
  }
  frame.x = seated.x;
  frame.y = seated.y;
  frame.z = vehicle.y + (pillion ? 0.5 : 1);
  const toRig = (p: Point): Point => {
    const s = bodyScale(person.body);
    return { x: ((p.x - seat.x) * vs) / s, y: ((p.y - seat.y) * vs) / s };
  };
  frame.ik = (rig) => {
    if (pillion) {
      const foot = saddle.foot;
      rig.rideIK(toRig({ x: seat.x + 12, y: foot.y + 6 }), toRig({ x: saddle.seat.x - 2, y: saddle.seat.y - 30 }), 0.08, toRig({ x: seat.x + 6, y: foot.y + 6 }));
    } else if (shape === 'bicycle') {
      const a = vehicle.odometer / CRANK_TURN;
      const { crank, crankRadius: r } = bicycleSaddle;
      const front = { x: crank.x + r * Math.cos(a), y: crank.y + r * Math.sin(a) };
      const back = { x: crank.x - r * Math.cos(a), y: crank.y - r * Math.sin(a) };
      rig.rideIK(toRig(front), toRig(saddle.grip), saddle.lean, toRig(back));
    } else if (shape === 'cargo') {
      rig.rideIK(toRig(saddle.foot), toRig(saddle.grip), saddle.lean);
    } else {
      rig.rideIK(toRig(saddle.foot), toRig(saddle.grip), saddle.lean, toRig({ x: saddle.foot.x - 6, y: saddle.foot.y }));
    }
  };
  return frame;
}

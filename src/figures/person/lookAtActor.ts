import type { Sim, Vehicle } from '../../world';
import { handAnchors } from '../ceremony/handAnchors';
import type { Point, Rig } from '../rig/Rig';

/** A figure's head is this far above its hand anchor. */
const HEAD_ABOVE_HANDS = 48;

/** The head of a figure by its actor key, from its recorded hand anchor; null before it was drawn. */
export function anchorHead(key: string): Point | null {
  const hands = handAnchors.get(key);
  return hands ? { x: hands.x, y: hands.y - HEAD_ABOVE_HANDS } : null;
}

/** Looks at another figure's head; false when it was never drawn. */
export function lookAtActor(rig: Rig, key: string): boolean {
  const head = anchorHead(key);
  if (!head) return false;
  rig.lookAt(head.x, head.y);
  return true;
}

/** The moving vehicle nearest in x, closer than `maxDistance`. */
export function nearestMovingVehicle(sim: Sim, x: number, maxDistance: number): Vehicle | null {
  let best: Vehicle | null = null;
  let bestDistance = maxDistance;
  for (const vehicle of sim.vehicles) {
    if (vehicle.state !== 'moving') continue;
    const d = Math.abs(vehicle.x - x);
    if (d < bestDistance) {
      best = vehicle;
      bestDistance = d;
    }
  }
  return best;
}

import type { ArtBaker } from '../../art';
import {
  doorAnchorKey,
  handAnchors,
  handoffReach,
  purchaseHandoff,
  setHandAnchor,
  talkFlap,
  type Rig,
} from '../../figures';
import type { House, Person } from '../../world';
import { halvesOf, RIG_SCALE } from '../shopGeometry';

const SERVE_DX = 80;
const EDGE = 40;
const SEAM_GAP = 30;
const OVER_COUNTER = 40;
const SERVE_SPEED = 90;
const ARRIVED = 3;

/** Turns a rig to face x (keeping its scale) when more than 1 px away. */
export function faceX(rig: Rig, x: number, scale = RIG_SCALE): void {
  if (Math.abs(x - rig.x) > 1) rig.scale.x = (x > rig.x ? 1 : -1) * scale;
}

/**
 * The keeper's part of a real purchase by a person of the world: walks to
 * the shopper, takes the bill and hands over the shop's item as the
 * shopper's timer runs; true once serving at the spot.
 */
export function keeperServe(
  keeper: Rig,
  art: ArtBaker,
  house: House,
  shopper: Person,
  sx: number,
  shopW: number,
  t: number,
  dt: number,
  counter: boolean,
): boolean {
  const time = t + 0.01 * house.x;
  const mid = sx + shopW / 2;
  let target = shopper.x + (shopper.x > mid ? -SERVE_DX : SERVE_DX);
  target = Math.max(sx + EDGE, Math.min(sx + shopW - EDGE, target));
  const key = doorAnchorKey(house.door);
  if (counter) {
    if (halvesOf(shopW) === 2 && Math.abs(target - mid) < SEAM_GAP) target = mid + (target >= mid ? SEAM_GAP : -SEAM_GAP);
    setHandAnchor(key, keeper);
    const anchor = handAnchors.get(key);
    if (anchor) anchor.y -= OVER_COUNTER;
  }
  const away = target - keeper.x;
  faceX(keeper, Math.abs(away) > ARRIVED ? target : shopper.x);
  if (Math.abs(away) > ARRIVED) {
    keeper.x += Math.sign(away) * Math.min(Math.abs(away), SERVE_SPEED * dt);
    keeper.hold(null);
    keeper.pose('walk', time);
    return false;
  }
  const carry = house.shop.carry;
  const spec = purchaseHandoff(shopper, carry === 'bag' || carry === 'medicine' ? carry : null, true);
  if (spec) {
    keeper.pose('stand', time);
    keeper.setMood('happy');
    handoffReach(keeper, art, spec, key, time);
  } else {
    keeper.pose('talk', time);
    keeper.setMood('laugh', talkFlap(time, 5));
    keeper.hold(null);
  }
  return true;
}

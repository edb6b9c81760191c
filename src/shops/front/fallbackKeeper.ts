// The keeper of a shop without an inside scene (or whose scene lets it go):
// walks about the shop, stocks the shelf, wipes, counts the cash, phones,
// fans itself and greets the street; serves a shopper at the door first.

import type { ArtBaker } from '../../art';
import type { Rig } from '../../figures';
import type { House, Person } from '../../world';
import { faceX, keeperServe } from '../scene/keeperServe';
import { RIG_SCALE } from '../shopGeometry';

export type KeeperActKind = 'walk' | 'shelf' | 'wipe' | 'cash' | 'phone' | 'fan' | 'greet' | 'wait';

export interface KeeperAct {
  kind: KeeperActKind;
  t: number;
  until: number;
  toX: number;
  dir: number;
}

const STILL_KINDS: readonly KeeperActKind[] = ['shelf', 'wipe', 'cash', 'phone', 'fan', 'greet', 'wait'];
const WALK_CHANCE = 0.34;
const WALK_SPEED = 60;
const SERVE_PAUSE = 1.5;
/** A power cut sets the keeper fanning for this long. */
export const OUTAGE_FAN = 6;

export function firstKeeperAct(house: House): KeeperAct {
  return { kind: 'wait', t: 0, until: 2, toX: house.shopX + 0.62 * house.shopW, dir: 1 };
}

/** One frame of the keeper's own life. */
export function updateKeeper(
  keeper: Rig,
  art: ArtBaker,
  house: House,
  act: KeeperAct,
  shopper: Person | null,
  rand: () => number,
  t: number,
  dt: number,
): KeeperAct {
  const time = t + 0.01 * house.x;
  if (shopper && keeper.visible) {
    keeperServe(keeper, art, house, shopper, house.shopX, house.shopW, t, dt, false);
    return { ...act, kind: 'wait', t: 0, until: SERVE_PAUSE };
  }
  keeper.setMood('happy');
  let next = act;
  if (act.kind === 'walk') {
    const away = act.toX - keeper.x;
    keeper.x += Math.sign(away) * Math.min(Math.abs(away), WALK_SPEED * dt);
    faceX(keeper, act.toX);
    if (Math.abs(act.toX - keeper.x) < 0.5) next = { ...act, t: act.until };
  }
  next.t += dt;
  if (next.t >= next.until) next = pickAct(keeper, house, rand);
  poseKeeper(keeper, art, next, time);
  return next;
}

function pickAct(keeper: Rig, house: House, rand: () => number): KeeperAct {
  if (rand() < WALK_CHANCE) {
    return { kind: 'walk', t: 0, until: 99, toX: house.shopX + house.shopW * (0.18 + 0.66 * rand()), dir: 1 };
  }
  const kind = STILL_KINDS[Math.floor(rand() * STILL_KINDS.length)];
  const until = 2.5 + 4 * rand();
  const middle = house.shopX + house.shopW / 2;
  const dir = kind === 'shelf' ? (keeper.x > middle ? 1 : -1) : rand() < 0.5 ? -1 : 1;
  keeper.scale.x = dir * RIG_SCALE;
  return { kind, t: 0, until, toX: keeper.x, dir };
}

function poseKeeper(keeper: Rig, art: ArtBaker, act: KeeperAct, t: number): void {
  keeper.hold(act.kind === 'phone' ? art.phone() : null, 0.8);
  switch (act.kind) {
    case 'walk':
      return keeper.pose('walk', t);
    case 'shelf':
      return keeper.pose('work', t, 'place');
    case 'wipe':
      return keeper.pose('work', t, 'stir');
    case 'cash':
      return keeper.pose('work', t, 'cash');
    case 'phone':
      return keeper.pose('phone', t);
    case 'fan':
      return keeper.pose(Math.sin(5 * t) > 0 ? 'wave' : 'wait', t);
    case 'greet':
      return keeper.pose(Math.sin(2 * t) > -0.3 ? 'wave' : 'point', t);
    case 'wait':
      return keeper.pose('wait', t);
  }
}

import { Graphics } from 'pixi.js';
import { fnv1a, type Look } from '../../../shared';
import type { Rig } from '../../../figures';
import { teeLook } from '../ambientLook';
import type { Balcony } from './balconies';

/** Figures on a balcony are drawn at this scale. */
export const BALCONY_SCALE = 0.66;
/** A door slides open in this time. */
export const DOOR_SECONDS = 0.35;
/** A figure takes this long to step out of the dark doorway. */
export const STEP_OUT_SECONDS = 0.55;

const residentShirts = [0xf2b8a2, 0xa8d5c2, 0xc9d6ea, 0xf3c64b, 0xe7c6de] as const;
const residentHeads = ['hairLong', 'hair', 'hairLong', 'cap'] as const;
const RESIDENT_PANTS = 0x3c3a38;

/** The one resident a house sends out: the same look every time. */
export function residentLook(houseKey: string): Look {
  return teeLook(residentShirts[fnv1a(houseKey) % 5], RESIDENT_PANTS, residentHeads[fnv1a(`${houseKey}h`) % 4]);
}

const DOORWAY_DARK = 70;
const DOORWAY_LIGHT = 185;

/** A figure coming out of (k rising to 1) or going into (k falling to 0) a dark doorway. */
export function doorwayFade(rig: Rig, k: number, facing = 1, scale = BALCONY_SCALE): void {
  const s = scale * (0.82 + 0.18 * k);
  rig.scale.set(s * facing, s);
  const level = Math.round(DOORWAY_DARK + DOORWAY_LIGHT * k);
  rig.tint = (level << 16) | (level << 8) | level;
  rig.visible = k > 0;
}

const OPENING = 0x3a3430;
const LEAF = 0xd6e6ef;
const LEAF_OUTLINE = { width: 2.5, color: 0x2e2a28 };
const DOOR_TOP = 200;
/** An open leaf slides to this share of its width. */
const LEAF_OPEN = 0.2;

/** The balcony door open by k (0..1): a dark opening and the sliding leaf beside it, down to the rail. */
export function drawDoor(g: Graphics, balcony: Balcony, k: number): void {
  if (k <= 0) return;
  const top = balcony.floor - DOOR_TOP;
  const height = balcony.railTop - top;
  const half = balcony.doorW / 2;
  const opening = k * half;
  const left = balcony.door - opening / 2;
  g.rect(left, top, opening, height).fill(OPENING);
  g.rect(left + opening, top, half * (1 - (1 - LEAF_OPEN) * k), height).fill(LEAF).stroke(LEAF_OUTLINE);
}

const MASK_SIDE = 20;
/** A walker this near its spot is there. */
const ARRIVED = 1;
/** How far above the floor a balcony figure shows. */
export const MASK_REACH = 260;

/** The part of a balcony above its rail, where its figures show. */
export function balconyMask(balcony: Balcony, reach = MASK_REACH): Graphics {
  const top = balcony.floor - reach;
  return new Graphics()
    .rect(balcony.left - MASK_SIDE, top, balcony.right - balcony.left + 2 * MASK_SIDE, balcony.railTop - top)
    .fill(0xffffff);
}

/** A figure walking along a balcony: one step of at most `step` px toward x, facing the way it goes. */
export function stepAlong(walker: { x: number; dir: 1 | -1 }, x: number, step: number): boolean {
  const d = x - walker.x;
  if (Math.abs(d) <= ARRIVED) return true;
  walker.dir = d > 0 ? 1 : -1;
  walker.x += walker.dir * Math.min(Math.abs(d), step);
  return false;
}

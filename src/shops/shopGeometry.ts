// The shop opening of a house in world px: 270 px tall, standing on the
// floor line on which the interior pictures stand.

export const SHOP_FLOOR_Y = 1180;
export const OPENING_H = 270;
export const OPENING_TOP = SHOP_FLOOR_Y - OPENING_H;
/** The counter's top, the keeper's floor behind it and where guests stand. */
export const COUNTER_TOP_Y = 1076;
export const KEEPER_Y = 1134;
export const GUEST_Y = 1168;
/** A figure above this line stands inside the shop, drawn behind the counter front. */
export const INSIDE_LINE = 1179;
/** The figures' rig scale. */
export const RIG_SCALE = 0.72;
/** A shop wider than this shows its interior picture twice, the right copy mirrored. */
export const TWO_HALVES_OVER = 330;
/** Interior picture units across. */
export const INTERIOR_UNITS = 270;

/** How many interior pictures a shop of this width shows. */
export function halvesOf(shopW: number): 1 | 2 {
  return shopW > TWO_HALVES_OVER ? 2 : 1;
}

/**
 * An interior x as a world x. Half 0 counts from the shop's left edge, half 1
 * from its right edge (the mirrored picture), also in a single-half shop.
 */
export function interiorX(sx: number, shopW: number, x: number, half: 0 | 1 = 0): number {
  const r = shopW / halvesOf(shopW) / INTERIOR_UNITS;
  return half === 0 ? sx + x * r : sx + shopW - x * r;
}

/** Moves a value toward a target by at most step. */
export function approach(value: number, target: number, step: number): number {
  return value < target ? Math.min(target, value + step) : Math.max(target, value - step);
}

export const clamp01 = (v: number) => Math.max(0, Math.min(1, v));

import { SERVED_STATES, type Person } from '../../world';

/** A point or a box in the HUD's design units. */
export interface HudPoint {
  x: number;
  y: number;
}
export interface HudBox extends HudPoint {
  w: number;
  h: number;
}

/** A buyer's figure over his feet, in design units: a rider with his bike is the widest and tallest. */
const FIGURE = { halfW: 90, h: 200 } as const;

/** Whether the box covers the figure of a buyer being served; toHud maps a street point to the HUD's units. */
export function servedBehind(box: HudBox, people: readonly Person[], toHud: (x: number, y: number) => HudPoint): boolean {
  return people.some((p) => {
    if (!SERVED_STATES.has(p.state)) return false;
    const feet = toHud(p.x, p.y);
    return feet.x + FIGURE.halfW > box.x && feet.x - FIGURE.halfW < box.x + box.w && feet.y > box.y && feet.y - FIGURE.h < box.y + box.h;
  });
}

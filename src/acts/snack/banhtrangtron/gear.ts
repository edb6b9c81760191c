// The rice-paper salad stall's counter: the mixing bowl, the stack of rice
// paper, the row of condiment jars, a bag of salad, and the sprinkle from a
// jar that several acts share.

import { disc, pathAt } from '../../kit';
import type { ActFrame, ActPoint } from '../../types';
import { aheadX, snackCounterTop, snackReachAt, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { fallingBits, plasticGlove } from '../snackStrokes';

export const SALAD = [0xf3e6c4, 0xe9a15a, 0x8fbf6a, 0xb5482c] as const;
export const JERKY = [0xb5482c, 0x8a3a22, 0xd0703a] as const;
export const FLOSS = [0xf0a070, 0xe07a4a, 0xf6c79a] as const;
export const SATAY = 0xc0301a;
export const SHRIMP_SALT = 0xe07a4a;

/** The four jars, in order: lid and contents. */
const JARS: ReadonlyArray<readonly [number, number]> = [
  [0xd9544d, JERKY[0]],
  [0xf2c43d, FLOSS[0]],
  [0x3f7fb5, SATAY],
  [0x6aa84f, SHRIMP_SALT],
];

/** The mixing bowl (or the big one); answers its top. */
export function mixingBowl(c: ActFrame, big = false): ActPoint {
  const x = aheadX(c, big ? 58 : 50);
  const top = snackCounterTop(c);
  stampProp(c.fx, snackProps.mixBowl(c.art, big), x, top, big ? 0.55 : 0.6);
  return { x, y: top - (big ? 16 : 14) };
}

/** The stack of rice paper; answers its top. */
export function sheetStackAt(c: ActFrame): ActPoint {
  const x = aheadX(c, 8);
  const top = snackCounterTop(c);
  stampProp(c.fx, snackProps.sheetStack(c.art), x, top, 0.5);
  return { x, y: top - 9 };
}

/** Where jar i stands on the counter. */
export function jarSpot(c: ActFrame, i: number): ActPoint {
  return { x: aheadX(c, -22 - 12 * i), y: snackCounterTop(c) };
}

/** A jar's picture. */
export function jarTexture(c: ActFrame, i: number) {
  return snackProps.jar(c.art, JARS[i][0], JARS[i][1]);
}

/** The row of four jars behind the cook; the one numbered `skip` is in the hand. */
export function condimentRow(c: ActFrame, skip = -1, offsets?: (i: number) => ActPoint): void {
  for (let i = 0; i < JARS.length; i++) {
    if (i === skip) continue;
    const spot = jarSpot(c, i);
    const off = offsets?.(i) ?? { x: 0, y: 0 };
    stampProp(c.fx, jarTexture(c, i), spot.x + off.x, spot.y + off.y, 0.6);
  }
}

/** A bag of salad centred at a point, squashed or turned. */
export function saladBag(c: ActFrame, x: number, y: number, sx = 1, sy = 1, angle = 0): void {
  stampProp(c.fx, snackProps.mixBag(c.art), x, y, 0.6, { ay: 0.5, sx, sy, rot: angle, flip: c.dir });
}

/** Stack, jars and bowl; answers the bowl's top. */
export function saladCounter(c: ActFrame, skip = -1, big = false): ActPoint {
  sheetStackAt(c);
  condimentRow(c, skip);
  return mixingBowl(c, big);
}

/**
 * The back hand lifts a jar while the gloved front hand goes from it to the
 * bowl and back twice, dropping what it took over the bowl.
 */
export function sprinkleFromJar(c: ActFrame, jar: number, colours: readonly number[], gloved = true): void {
  const bowl = saladCounter(c, jar);
  const held = snackReachAt(c, { x: aheadX(c, 18), y: c.y - 104 }, 'back', Math.min(1, 5 * c.k, 5 * (1 - c.k)));
  stampProp(c.fx, jarTexture(c, jar), held.x, held.y + 12, 0.6, { rot: c.dir * 0.35 });
  const half = (2 * c.k) % 1;
  const hand = snackReachAt(c, pathAt(half, [[0, held.x, held.y - 8], [0.25, held.x, held.y - 8], [0.45, bowl.x, bowl.y - 24], [0.85, bowl.x, bowl.y - 24], [1, held.x, held.y - 8]]), 'front', 1);
  if (gloved) plasticGlove(c.fx, hand.x, hand.y, c.dir);
  if (half > 0.45 && half < 0.85) fallingBits(c.fx, hand.x, hand.y + 4, bowl.y, c.t, colours, 7, 10);
  else disc(c.fx, hand.x, hand.y + 3, 1.6, colours[0]);
  c.rig.lookAt(bowl.x, bowl.y);
}

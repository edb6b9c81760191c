// The corn stall's counter gear: the wok of buttered kernels on its flame,
// the basin of kernels, the condiment jars behind the cook and the spatula.

import type { ActFrame, ActPoint } from '../../types';
import { aheadX, snackCounterTop, stampProp } from '../snackKit';
import { snackProps } from '../snackProps';
import { cornHeap, gasFlames, steamWisps } from '../snackStrokes';

export const KERNELS = [0xf4cf45, 0xf4cf45, 0xe6b52a] as const;
export const SHALLOTS = [0xc98a2b, 0xe0a53a, 0x8a5a1f] as const;
export const SHRIMP = 0xe07a4a;
const WOK_SCALE = 0.5;
/** The wok's pan sits at 83/132 of its picture's width, its handle to the side. */
const WOK_PAN_AT = 83 / 132;

/** The flame under the wok. */
export function wokFlame(c: ActFrame, heat: number): void {
  gasFlames(c.fx, aheadX(c, 58), snackCounterTop(c) - 2, 34, c.t, heat);
}

/** The wok with its heap of kernels (jumping with a toss) and steam; answers the kernels' middle. */
export function cornWok(c: ActFrame, jump = 0, steam = 0.5, lift = 0, tilt = 0): ActPoint {
  const top = snackCounterTop(c);
  const x = aheadX(c, 58);
  stampProp(c.fx, snackProps.wok(c.art), x, top - lift, WOK_SCALE, { ax: WOK_PAN_AT, flip: c.dir, rot: c.dir * tilt });
  const kernels = { x, y: top - 13 - lift };
  cornHeap(c.fx, kernels.x, kernels.y, 18, c.t, jump, 18);
  if (steam > 0.3) steamWisps(c.fx, kernels.x, kernels.y - 4, c.t, { n: 2, h: 24 * steam });
  return kernels;
}

/** The basin of kernels; answers its top. */
export function kernelBasinAt(c: ActFrame): ActPoint {
  const top = snackCounterTop(c);
  const x = aheadX(c, 6);
  stampProp(c.fx, snackProps.kernelBasin(c.art), x, top, 0.5, { flip: c.dir });
  return { x, y: top - 12 };
}

/** The two jars behind the cook: fried shallots and dried shrimp. */
export function condimentJars(c: ActFrame, skip = -1): ActPoint[] {
  const top = snackCounterTop(c);
  const jars: Array<[number, number, number]> = [
    [-30, 0xd9544d, SHALLOTS[0]],
    [-44, 0x3f7fb5, SHRIMP],
  ];
  return jars.map(([d, lid, contents], i) => {
    const x = aheadX(c, d);
    if (i !== skip) stampProp(c.fx, snackProps.jar(c.art, lid, contents), x, top, 0.7);
    return { x, y: top - 20 };
  });
}

/** The spatula in the hand, its blade down toward the wok. */
export function holdSpatula(c: ActFrame, x: number, y: number, tilt = 0.4): ActPoint {
  const rot = c.dir * tilt;
  stampProp(c.fx, snackProps.spatula(c.art), x, y, 0.7, { ay: 0.25, rot, flip: c.dir });
  return { x: x - Math.sin(rot) * 32, y: y + Math.cos(rot) * 32 };
}

/** The counter the shared acts stand at. */
export function bapxaoBase(c: ActFrame): void {
  kernelBasinAt(c);
  condimentJars(c);
  wokFlame(c, 0.5);
  cornWok(c, 0, 0.4);
}

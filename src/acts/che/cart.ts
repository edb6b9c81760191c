// The dessert cart: its recipes of layered cups, the topping jars and where
// things stand on it.

import { ahead, counterSurface, glassJar } from '../kit';
import { dessertColours as d } from '../props/actProps';
import type { ActFrame, ActPoint } from '../types';

/** The cups' layers, bottom first. */
export const dessertRecipes: ReadonlyArray<readonly number[]> = [
  [d.dau, d.thach, d.nuocCot],
  [d.doDo, d.doVang, d.thach, d.nuocCot],
  [d.thachDen, d.tranChau, d.nuocCot],
  [d.siro, d.thach, d.dau],
];

/** The colours of the three topping jars. */
export const toppingJars = [d.dau, d.doDo, d.thach] as const;

/** The hours of the noon heat. */
export const FAN_HOURS = [11, 16] as const;

/** A point on the working surface d px ahead. */
export function onSurface(c: ActFrame, d = 34): ActPoint {
  return { x: ahead(c, d), y: counterSurface(c) };
}

/** The topping jars with their lids on the working surface. */
export function jarRow(c: ActFrame, n = 3): ActPoint[] {
  const y = counterSurface(c);
  return Array.from({ length: n }, (_, i) => {
    const x = ahead(c, 22 + 15 * i);
    glassJar(c.fx, x, y, toppingJars[i % toppingJars.length], 0.65, 10, 12, true);
    return { x, y };
  });
}

import type { Sim } from '../Sim';

/** One element of the list, drawn uniformly with one draw of the world's chance. */
export function pick<T>(sim: Sim, list: readonly T[]): T {
  return list[Math.floor(sim.rand() * list.length)];
}

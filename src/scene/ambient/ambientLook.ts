import type { Look } from '../../shared';

const ACCENT = 0xd9544d;

/** A figure's look in a plain tee. */
export function teeLook(shirt: number, pants: number, head: string, accent = ACCENT): Look {
  return { shirt, pants, head, accent, top: 'tee' };
}

/** One element of a list, drawn with `rand`. */
export function pickOf<T>(list: readonly T[], rand: () => number): T {
  return list[Math.min(list.length - 1, Math.floor(rand() * list.length))];
}

export const clamp01 = (v: number): number => Math.min(1, Math.max(0, v));

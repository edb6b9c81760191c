import type { Rig } from '../rig/Rig';

const frac = (v: number) => v - Math.floor(v);

/** A steady noise in [0, 1) for two numbers. */
export function glanceNoise(a: number, b: number): number {
  return frac(Math.sin(127.1 * a + 311.7 * b) * 43758.5453);
}

/** During the first `length` seconds of each period a noise value for the glance, else −1. */
export function glanceAt(t: number, seed: number, period: number, length: number): number {
  const u = t / period + glanceNoise(0.5, seed);
  return (u - Math.floor(u)) * period < length ? glanceNoise(Math.floor(u), seed) : -1;
}

/** Where an idle figure looks: mostly ahead with a drifting tilt, now and then back, up, far or down. */
export function idleGaze(rig: Rig, t: number, seed: number): void {
  const g = glanceAt(t, seed, 4.5 + (seed % 3), 2.2);
  if (g < 0) rig.look(1, 12 * Math.sin(0.7 * t + seed));
  else if (g < 0.5) rig.look(-200, -8 + 30 * g);
  else if (g < 0.72) rig.look(0.6, -60);
  else if (g < 0.9) rig.look(200, 6);
  else rig.look(1, 30);
}

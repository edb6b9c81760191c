import { describe, expect, it } from 'vitest';
import { hypot } from '../hypot';

const SPECIALS = [0, -0, 1, -1, 0.1, 1 / 3, 3, 4, 2 ** 52, 5e-324, -1e-320, 1e-160, 1e160, -1e300, Number.MAX_VALUE, Infinity, -Infinity, NaN];

/** Doubles of every exponent from their raw bits, drawn by a fixed linear congruential sequence. */
function* anyDoubles(count: number): Generator<[number, number]> {
  const bits = new Uint32Array(4);
  const pair = new Float64Array(bits.buffer);
  let seed = 12345;
  const next = () => (seed = (Math.imul(seed, 1103515245) + 12345) >>> 0);
  for (let i = 0; i < count; i++) {
    for (let k = 0; k < 4; k++) bits[k] = next();
    yield [pair[0], pair[1]];
  }
}

/** Street distances: fractions of a few thousand pixels, and whole pixels. */
function* streetPairs(count: number): Generator<[number, number]> {
  let seed = 7;
  const next = () => (seed = (Math.imul(seed, 1103515245) + 12345) >>> 0) / 2 ** 32;
  for (let i = 0; i < count; i++) {
    const dx = (next() - 0.5) * 4000;
    const dy = (next() - 0.5) * 600;
    yield i % 2 === 0 ? [dx, dy] : [Math.round(dx), Math.round(dy)];
  }
}

describe('hypot', () => {
  it('gives exactly what Math.hypot gives for every pair of special values', () => {
    for (const a of SPECIALS) for (const b of SPECIALS) expect(Object.is(hypot(a, b), Math.hypot(a, b)), `${a}, ${b}`).toBe(true);
  });

  it.each([
    ['any doubles', anyDoubles],
    ['street distances', streetPairs],
  ])('gives exactly what Math.hypot gives for %s', (_name, pairs) => {
    const differ: Array<[number, number]> = [];
    for (const [a, b] of pairs(200_000)) if (!Object.is(hypot(a, b), Math.hypot(a, b))) differ.push([a, b]);
    expect(differ).toEqual([]);
  });
});

import { describe, expect, it } from 'vitest';
import { Lcg } from '../Lcg';
import { ParkMiller } from '../ParkMiller';

describe('seeded generators', () => {
  it('the world generator replays its first draws from the default seed', () => {
    const rand = new Lcg(20260925);
    expect([rand.next(), rand.next(), rand.next()]).toEqual([
      1746881656 / 2 ** 32,
      1983227255 / 2 ** 32,
      3316958314 / 2 ** 32,
    ]);
    expect(rand.state).toBe(3316958314);
  });

  it('takes the seed as an unsigned 32-bit integer', () => {
    expect(new Lcg(2 ** 32 + 5).state).toBe(5);
    expect(new Lcg(-1).state).toBe(4294967295);
  });

  it('picks the element at floor(draw × length)', () => {
    const rand = new Lcg(20260925);
    expect(rand.pick(['a', 'b', 'c', 'd', 'e'])).toBe('c'); // 0.4067 × 5 = 2.03
  });

  it('the decoration generator follows state × 16807 mod 2^31 − 1', () => {
    const pm = new ParkMiller(7);
    expect([pm.next(), pm.next(), pm.next()]).toEqual([
      117649 / 2147483647,
      1977326743 / 2147483647,
      621132276 / 2147483647,
    ]);
  });
});

/**
 * The world's seeded generator: state = (state × 1664525 + 1013904223) mod 2^32,
 * each draw state / 2^32 in [0, 1). The same seed always replays the same draws.
 */
export class Lcg {
  state: number;

  constructor(seed: number) {
    this.state = seed >>> 0;
  }

  next(): number {
    this.state = (Math.imul(this.state, 1664525) + 1013904223) >>> 0;
    return this.state / 4294967296;
  }

  /** The element at floor(draw × length). */
  pick<T>(list: readonly T[]): T {
    return list[Math.floor(this.next() * list.length)];
  }
}

/**
 * A generator for decorations (music, skyline, window life, shop scenes) that must
 * never disturb the world's own draws: state = state × 16807 mod (2^31 − 1).
 */
export class ParkMiller {
  static readonly modulus = 2147483647;
  state: number;

  constructor(seed: number) {
    this.state = seed;
  }

  next(): number {
    // state < 2^31, so the product stays exact in a double (below 2^46).
    this.state = (this.state * 16807) % ParkMiller.modulus;
    return this.state / ParkMiller.modulus;
  }
}

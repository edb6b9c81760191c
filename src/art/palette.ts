/** Outline colour of every picture, also the stall acts' effect strokes. */
export const inkColor = 0x5a4632;

/** Cream paper white of bubbles, papers, windows and labels. */
export const paperColor = 0xfffdf6;

/** The named colours that the street's pictures share. */
export const streetPalette = {
  sky: 0xf6efdd,
  sidewalk: 0xf2d9b3,
  sidewalkLine: 0xdcbc8e,
  curb: 0xd9cdb8,
  road: 0x8d8780,
  roadDark: 0x7b756e,
  roadLine: 0xf3ead6,
  wood: 0xc98a4b,
  woodDark: 0xa96f38,
  steel: 0xbcc7d1,
  flame: 0xf08a2e,
  leaf: 0x6fae5a,
  leafDark: 0x4e8b46,
  pot: 0xd9744a,
  skin: 0xf7d3ad,
  hair: 0x4a3524,
  bowlOut: 0x7fb6d9,
  tire: 0x3c3a38,
  glass: 0xcfe6f2,
  nonla: 0xf1dca2,
  stool: 0xe0473c,
  ticket: 0xf3c64b,
} as const;

export type StreetColor = keyof typeof streetPalette;

/** Facade colours of the tube houses; the street picks from them by index. */
export const houseColors: readonly number[] = [
  0xf3d27a, 0xa8d5c2, 0xf2b8a2, 0xc9d6ea, 0xf0e2c8, 0xe7c6de, 0xd8e3a5,
];

/** Canvas colour text of a 0xRRGGBB colour: "#" and six lowercase hex digits. */
export function hexColor(colour: number): string {
  return '#' + ((colour >>> 0) & 0xffffff).toString(16).padStart(6, '0');
}

/**
 * Moves every channel toward black by t (t > 0) or toward white by |t| (t ≤ 0).
 * Halves round up, so 0x80 lightened by half gives 0xC0.
 */
export function shadeColor(colour: number, t: number): number {
  const target = t > 0 ? 0 : 255;
  const k = Math.abs(t);
  let out = 0;
  for (const shift of [16, 8, 0]) {
    const channel = (colour >> shift) & 0xff;
    const moved = Math.min(255, Math.max(0, Math.round(channel + (target - channel) * k)));
    out |= moved << shift;
  }
  return out >>> 0;
}

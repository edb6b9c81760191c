/** One tube-house lot of a street block: x and width from the block's left edge, h the house height. */
export interface HouseLot {
  x: number;
  w: number;
  h: number;
}

/** The two house lots of a 1024-pixel street block. */
export const houseLots: readonly [HouseLot, HouseLot] = [
  { x: 6, w: 500, h: 830 },
  { x: 518, w: 500, h: 1080 },
];

export interface FloorWindow {
  x: number;
  w: number;
  top: number;
}

/** Where one floor of a house front has its balcony, door, clothes line and windows. */
export interface FloorLayout {
  /** The floor line, pixels from the top of the block. */
  bottom: number;
  balcony: 'rail' | 'wall' | null;
  door: { x: number; w: number } | null;
  /** Height of the clothes line; 0 without a balcony. */
  lineY: number;
  windows: FloorWindow[];
}

/**
 * The layout of one floor (0 is the lowest above the shop front). The facade
 * and the balcony life both call it with the house's seed, so people on a
 * balcony stand where the facade drew it.
 */
export function floorLayout(x: number, w: number, floor: number, seed: number, ground = 1180): FloorLayout {
  const bottom = ground - 330 - 250 * floor;
  const o = (((seed * 5 + floor * 3) % 5) + 5) % 5;
  const balcony = o <= 1 ? 'rail' : o === 2 ? 'wall' : null;
  if (balcony === null) {
    const ww = (w - 140) / 2;
    const top = bottom - 214;
    return {
      bottom,
      balcony,
      door: null,
      lineY: 0,
      windows: [
        { x: x + 50, w: ww, top },
        { x: x + 90 + ww, w: ww, top },
      ],
    };
  }
  const doorLeft = (((seed + floor) % 2) + 2) % 2 === 0;
  return {
    bottom,
    balcony,
    door: { x: doorLeft ? x + 110 : x + w - 110, w: 100 },
    lineY: bottom - 150,
    windows: [{ x: doorLeft ? x + 200 : x + 60, w: w - 260, top: bottom - 240 }],
  };
}

/** x positions of the lamp posts of a block, by its landmark kind (none for a plain block). */
export function lampPostsOf(landmark?: string | null): [number, number] {
  switch (landmark) {
    case 'mall':
      return [150, 640];
    case 'mallR':
      return [384, 874];
    case 'police':
      return [380, 660];
    default:
      return [150, 874];
  }
}

// Colours that the acts of several stalls paint with. The kit's strokes and
// the held props (props/) both use them, so they lie beneath both.

export const WATER = 0x9fd3ec;
export const STEEL = 0xd6dde3;
export const STEEL_DARK = 0x8f9aa3;
/** A dirty mark on glass or a counter. */
export const SMUDGE = 0xb9ad98;
export const PEN_BLUE = 0x3f7fb5;
export const OIL = 0xe8b547;
export const CHOPSTICK = 0xc9a06a;
export const COFFEE_AROMA = 0x8a5a3a;
/** The cloths: pale green, blue-grey and pink. */
export const PALE_GREEN_CLOTH = 0xa8d5c2;
export const BLUE_GREY_CLOTH = 0x9fb4c4;
export const PINK_CLOTH = 0xf2b8a2;

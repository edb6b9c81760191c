import { describe, expect, it } from 'vitest';
import { hexColor, houseColors, shadeColor, streetPalette } from '../palette';

describe('palette', () => {
  it.each([
    [0x808080, 0.5, 0x404040],
    [0x808080, -0.5, 0xc0c0c0],
    [0x5a4632, 0, 0x5a4632],
    [0xffffff, 1, 0x000000],
    [0x102030, -1, 0xffffff],
    [0xc98a4b, 0.22, 0x9d6c3b],
  ])('shadeColor(%i, %d) = %i', (colour, t, want) => {
    expect(shadeColor(colour, t)).toBe(want);
  });

  it.each([
    [0, '#000000'],
    [0x5a4632, '#5a4632'],
    [0xfffdf6, '#fffdf6'],
    [0x00ab0c, '#00ab0c'],
  ])('hexColor(%i) = %s', (colour, want) => {
    expect(hexColor(colour)).toBe(want);
  });

  it('holds the 22 street colours and the 7 house colours', () => {
    expect(Object.keys(streetPalette)).toHaveLength(22);
    expect(streetPalette.stool).toBe(14698300);
    expect(houseColors).toHaveLength(7);
  });
});

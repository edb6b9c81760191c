import { BitmapFontManager, type DynamicBitmapFont, type TextStyle } from 'pixi.js';
import { kernOnDemand } from './kernOnDemand';
import { bodyFont, displayFont } from './labelStyle';

/** Size at which the bitmap fonts are rendered; texts scale from it. */
export const BITMAP_FONT_SIZE = 40;

const heavyWeights = new Set(['700', 'bold', '800', '900']);
/** The printable ASCII range, ' ' to '~', which every font draws in advance. */
export const PRINTABLE_ASCII = Array.from({ length: 0x7f - 0x20 }, (_, at) => String.fromCharCode(0x20 + at)).join('');
const installed = new Set<string>();

/** The bitmap font that stands in for a style's family and weight. */
export function bitmapFontName(style: TextStyle): string {
  const family = Array.isArray(style.fontFamily) ? style.fontFamily.join(',') : String(style.fontFamily);
  if (family.includes('Baloo')) return 'bt-baloo-700';
  return heavyWeights.has(String(style.fontWeight)) ? 'bt-mali-700' : 'bt-mali-600';
}

/**
 * Installs a bitmap font once, with the printable ASCII range drawn in
 * advance. Installed fonts stay dynamic: a Vietnamese letter outside that
 * range is drawn into the font the first time a text uses it. Its kerning
 * is worked out pair by pair as texts need it.
 */
export function ensureBitmapFont(name: string): void {
  if (installed.has(name)) return;
  installed.add(name);
  const display = name === 'bt-baloo-700';
  // Installing makes a dynamic font, whatever the declared type says.
  const font = BitmapFontManager.install({
    name,
    style: {
      fontFamily: display ? displayFont : bodyFont,
      fontWeight: name === 'bt-mali-600' ? '600' : '700',
      fontSize: BITMAP_FONT_SIZE,
      fill: 0xffffff,
    },
    chars: PRINTABLE_ASCII,
    resolution: 1,
    padding: 8,
    skipKerning: true,
  }) as unknown as DynamicBitmapFont;
  kernOnDemand(font, BITMAP_FONT_SIZE, PRINTABLE_ASCII);
}

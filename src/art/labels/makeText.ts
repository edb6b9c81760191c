import { BitmapText } from 'pixi.js';
import { BakedText } from './BakedText';
import { bitmapFontName, ensureBitmapFont } from './bitmapFonts';
import { isPlainText, toTextStyle, type LabelStyle } from './labelStyle';

/** A text baked into the label atlas. */
export function bakedText(text: string, style: LabelStyle): BakedText {
  return new BakedText(text, style);
}

/** A bitmap-font text, or a baked one for emoji, which bitmap fonts cannot show. */
export function makeText(text: string, style: LabelStyle): BakedText | BitmapText {
  if (!isPlainText(text)) return bakedText(text, style);
  const copy = toTextStyle(style).clone();
  const fontFamily = bitmapFontName(copy);
  ensureBitmapFont(fontFamily);
  copy.fontFamily = fontFamily;
  return new BitmapText({ text, style: copy });
}

/** Numbers change, so texts with digits become bitmap texts; words become atlas labels. */
export function autoText(text: string, style: LabelStyle): BakedText | BitmapText {
  return /[0-9]/.test(text) ? makeText(text, style) : bakedText(text, style);
}

import { Texture, TextStyle, type TextStyleOptions } from 'pixi.js';

/** Font-family list of body texts. */
export const bodyFont = '"Mali", system-ui, sans-serif';
/** Font-family list of display texts. */
export const displayFont = '"Baloo 2", "Mali", system-ui, sans-serif';

export type LabelStyle = TextStyle | TextStyleOptions;

export function toTextStyle(style: LabelStyle): TextStyle {
  return style instanceof TextStyle ? style : new TextStyle(style);
}

const pictographic = /\p{Extended_Pictographic}/u;

/** True when the text holds no emoji. */
export function isPlainText(text: string): boolean {
  return !pictographic.test(text);
}

function hasStroke(style: TextStyle): boolean {
  return style._stroke != null && style._stroke.width > 0;
}

/** A plain fill colour, no stroke and no drop shadow: baked once in white and tinted. */
export function isTintableStyle(style: TextStyle): boolean {
  const fill = style._fill;
  return fill != null && !fill.fill && fill.texture === Texture.WHITE && !hasStroke(style) && !style.dropShadow;
}

/** Every style field that changes a label's picture, joined by "|"; the fill is left out of tintable labels. */
export function styleSignature(style: TextStyle, tintable: boolean): string {
  const family = Array.isArray(style.fontFamily) ? style.fontFamily.join(',') : style.fontFamily;
  const fill = tintable || !style._fill ? '' : `${style._fill.color}/${style._fill.alpha}`;
  const stroke = hasStroke(style) ? `${style._stroke.color}/${style._stroke.width}` : '';
  const shadow = style.dropShadow;
  const dropShadow = shadow ? `${shadow.color}/${shadow.distance}/${shadow.blur}/${shadow.alpha}` : '';
  return [
    family,
    style.fontSize,
    style.fontWeight,
    style.fontStyle,
    style.align,
    style.wordWrap ? style.wordWrapWidth : 0,
    style.lineHeight,
    style.letterSpacing,
    style.leading,
    style.padding,
    style.breakWords,
    fill,
    stroke,
    dropShadow,
  ].join('|');
}

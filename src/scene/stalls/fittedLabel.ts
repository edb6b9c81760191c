import { bakedText, type BakedText } from '../../art';
import { uiText } from '../../ui';

/** A baked text in the interface's style, centred and shrunk uniformly to fit the width. */
export function fittedLabel(text: string, size: number, colour: number, maxWidth: number, weight = '700'): BakedText {
  const label = bakedText(text, uiText(size, weight, colour));
  label.anchor.set(0.5);
  if (label.width > maxWidth) label.scale.set(maxWidth / label.width);
  return label;
}

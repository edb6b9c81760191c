import type { Container, TextStyle } from 'pixi.js';
import { BakedText } from '../../art';

/** A text node of the kit: a baked label or a bitmap text, both with a style. */
export type KitText = Container & { style: TextStyle };

const LINE_HEIGHT = 1.15;

/** Shrinks a text to exactly max wide when it is wider. */
export function fitWidth(text: Container, max: number): void {
  text.scale.set(1);
  if (text.width > max) text.scale.set(max / text.width);
}

/** Wraps a text that is wider than max into lines, scaled down when they are more than `lines`. */
export function fitTwoLines(text: KitText, max: number, lines = 2): void {
  text.scale.set(1);
  if (text.width <= max) return;
  const size = Number(text.style.fontSize);
  const wrap = (): void => {
    text.style.wordWrap = true;
    text.style.wordWrapWidth = max;
    text.style.lineHeight = LINE_HEIGHT * size;
  };
  if (text instanceof BakedText) text.batch(wrap);
  else wrap();
  const most = LINE_HEIGHT * size * lines + 2;
  if (text.height > most) text.scale.set(most / text.height);
}

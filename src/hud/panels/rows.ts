import { Container } from 'pixi.js';
import { autoText, bakedText, nineSliceBox } from '../../art';
import { uiColours, uiText } from '../../ui';
import { fitTwoLines, fitWidth } from './fitText';

const X = 44;
const W = 792;
const RIGHT = 816;
const DETAIL = 0x8a7a63;
const DETAIL_TOP = 58;
/** Where a detail of two lines starts, just under the title. */
const WRAPPED_TOP = 52;
const DETAIL_PAD = 8;

/** A tag of a choice row: its text and colour. */
export interface Tag {
  t: string;
  c: number;
}

function placeButton(content: Container, button: Container | undefined, y: number, h: number): void {
  if (!button) return;
  button.position.set(RIGHT - button.width, y + (h - button.height) / 2);
  content.addChild(button);
}

/**
 * Where a row's detail of this height starts and how far it shrinks: two lines would run
 * past the box's lower border from the usual place, so they start higher and shrink to fit.
 */
export function detailFit(height: number, rowHeight: number): { top: number; scale: number } {
  if (height <= rowHeight - DETAIL_TOP - DETAIL_PAD) return { top: DETAIL_TOP, scale: 1 };
  const room = rowHeight - WRAPPED_TOP - DETAIL_PAD;
  return { top: WRAPPED_TOP, scale: Math.min(1, room / height) };
}

/** A white row with a title, a detail of up to two lines and an optional button on the right. */
export function row(content: Container, y: number, title: string, detail: string, button?: Container, titleColour: number = uiColours.ink): void {
  const h = 112;
  content.addChild(nineSliceBox(X, y, W, h, 16, 3, uiColours.beige));
  const room = button ? 780 - button.width - 60 : 740;
  const head = autoText(title, uiText(30, '700', titleColour));
  head.position.set(66, y + 16);
  fitWidth(head, room);
  const more = autoText(detail, uiText(22, '600', DETAIL));
  fitTwoLines(more, room, 2);
  const fit = detailFit(more.height, h);
  more.position.set(66, y + fit.top);
  more.scale.set(more.scale.x * fit.scale);
  content.addChild(head, more);
  placeButton(content, button, y, h);
}

/** A row of one choice: its title, the tags that fit in one line, and its button. */
export function choiceRow(content: Container, y: number, title: string, tags: readonly Tag[], button: Container): void {
  const h = 92;
  content.addChild(nineSliceBox(X, y, W, h, 16, 3, uiColours.beige));
  const room = 780 - button.width - 60;
  const head = bakedText(title, uiText(26, '700', uiColours.ink));
  head.position.set(64, y + 10);
  fitWidth(head, room);
  content.addChild(head);
  let x = 64;
  for (const tag of tags) {
    const text = autoText(tag.t, uiText(17, '700', 0xffffff));
    const w = text.width + 18;
    if (x + w > 64 + room) {
      text.destroy();
      break;
    }
    text.position.set(x + 9, y + 52 + (28 - text.height) / 2);
    content.addChild(nineSliceBox(x, y + 52, w, 28, 12, 0, 0, tag.c), text);
    x += w + 8;
  }
  placeButton(content, button, y, h);
}

import { Sprite, type Container } from 'pixi.js';
import { autoText, nineSliceBox, type ArtBaker } from '../../art';
import { uiColours, uiText } from '../../ui';
import { fitTwoLines } from './fitText';

const WORKER = { head: 'cap', shirt: 0x3f7fb5 } as const;
const DETAIL = 0x8a7a63;

/** The staff card under the level cards: a worker's head, a title, a detail and a control. */
export function staffCard(art: ArtBaker, content: Container, title: string, detail: string, control?: Container): void {
  content.addChild(nineSliceBox(44, 506, 792, 112, 18, 3, uiColours.beige));
  const head = new Sprite(art.head(WORKER.head, WORKER.shirt));
  head.anchor.set(0.5);
  head.scale.set(0.62);
  head.position.set(104, 566);
  const name = autoText(title, uiText(28, '700', uiColours.ink));
  name.position.set(150, 524);
  const more = autoText(detail, uiText(20, '600', DETAIL));
  more.position.set(150, 564);
  fitTwoLines(more, (control ? 816 - control.width - 16 : 816) - 150);
  content.addChild(head, name, more);
  if (control) {
    control.position.set(816 - control.width, 506 + (112 - control.height) / 2);
    content.addChild(control);
  }
}

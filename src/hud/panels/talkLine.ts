import type { Container } from 'pixi.js';
import { autoText, nineSliceBox, type ArtBaker } from '../../art';
import { uiColours, uiText } from '../../ui';
import { faceBadge, type FaceLook } from './faceBadge';

const WRAP = 560;
const MAX_BUBBLE = 620;
const FACE = 64;
const HERO_BUBBLE = 0xfdf1c9;

/** One line of a conversation: a face and a speech bubble; returns the height it used. */
export function talkLine(art: ArtBaker, content: Container, y: number, look: FaceLook | null, text: string, hero: boolean): number {
  const style = { ...uiText(22, '600', hero ? uiColours.brick : uiColours.ink), wordWrap: true, wordWrapWidth: WRAP };
  const words = autoText(text, style);
  const b = Math.min(MAX_BUBBLE, words.width + 36);
  const c = Math.max(FACE, words.height + 22);
  const x = hero ? 740 - b : 124;
  const face = faceBadge(art, look, FACE);
  face.position.set(hero ? 784 : 80, y + c / 2);
  const bubble = nineSliceBox(x, y, b, c, 16, 3, uiColours.beige, hero ? HERO_BUBBLE : 0xffffff);
  words.position.set(x + 18, y + (c - words.height) / 2);
  content.addChild(bubble, face, words);
  return c + 12;
}

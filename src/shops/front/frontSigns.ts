// The boards and cards hung on a shop front: the sign, the for-rent board,
// the power-cut card and the closed note.

import { Container, Graphics } from 'pixi.js';
import { bakedText, inkColor, paperColor, type BakedText } from '../../art';
import { uiText } from '../../ui';
import { frontTexts } from './frontTexts';

const RED = 0xd9544d;
const VACANT_GREY = 0xb9b2a6;
const RENT_SUB = 0xfff2b0;
const HOOK = 0xe8d9a8;
const SIGN_TOP = 850;
const SIGN_H = 48;

/** A text centred at (x, y), scaled down (never cut) to fit maxWidth. */
export function fittedText(text: string, size: number, colour: number, x: number, y: number, maxWidth: number): BakedText {
  const label = bakedText(text, uiText(size, '700', colour));
  label.anchor.set(0.5);
  label.position.set(x, y);
  fitWidth(label, maxWidth);
  return label;
}

export function fitWidth(label: BakedText, maxWidth: number): void {
  label.scale.set(1);
  if (label.width > maxWidth) label.scale.set(maxWidth / label.width);
}

/** The coloured sign board over the shop; grey and blank over an empty house. */
export function signBoard(x: number, width: number, colour: number, text: string | null): Container {
  const sign = new Container();
  const board = new Graphics()
    .rect(x, SIGN_TOP, width, SIGN_H)
    .fill(text === null ? VACANT_GREY : colour)
    .stroke({ width: 3, color: inkColor });
  sign.addChild(board);
  if (text !== null) sign.addChild(fittedText(text, 28, paperColor, x + width / 2, 875, width - 40));
  return sign;
}

/** The red for-rent board hung in an empty shop opening. */
export function forRentBoard(centre: number, shopW: number): Container {
  const n = Math.min(190, shopW - 40);
  const board = new Container();
  board.addChild(
    new Graphics().rect(centre - n / 2, 980, n, 64).fill(RED).stroke({ width: 3, color: paperColor }),
    fittedText(frontTexts.forRent, 24, paperColor, centre, 1000, n - 16),
    fittedText(frontTexts.forRentSub, 12, RENT_SUB, centre, 1028, n - 16),
  );
  return board;
}

/** The "power cut" card, hidden until the shop goes dark. */
export function blackoutCard(centre: number): Container {
  const card = new Container();
  card.addChild(
    new Graphics().rect(centre - 62, 944, 124, 40).fill(paperColor).stroke({ width: 2.5, color: inkColor }),
    fittedText(frontTexts.powerCut, 22, RED, centre, 964, 116),
  );
  tilt(card, centre, 964, -0.04);
  card.visible = false;
  return card;
}

/** The closed note: a card on a hook with a title and a sub-line. */
export class ClosedCard extends Container {
  readonly title: BakedText;
  readonly sub: BakedText;
  shownKey = '';

  constructor(centre: number) {
    super();
    this.title = fittedText(' ', 19, RED, centre, 1008, 128);
    this.sub = fittedText(' ', 15, inkColor, centre, 1031, 128);
    this.addChild(
      new Graphics().rect(centre - 16, 984, 32, 10).fill({ color: HOOK, alpha: 0.9 }),
      new Graphics().rect(centre - 70, 990, 140, 56).fill(paperColor).stroke({ width: 2.5, color: inkColor }),
      this.title,
      this.sub,
    );
    tilt(this, centre, 1018, 0.03);
    this.visible = false;
  }

  /** Shows the note, changing its texts only when they change. */
  show(note: readonly [string, string] | null): void {
    this.visible = note !== null;
    if (!note) return;
    const key = `${note[0]}|${note[1]}`;
    if (key === this.shownKey) return;
    this.shownKey = key;
    this.title.text = note[0];
    this.sub.text = note[1];
    fitWidth(this.title, 128);
    fitWidth(this.sub, 128);
  }
}

/** Turns a container by angle about a point of its own space. */
function tilt(node: Container, x: number, y: number, angle: number): void {
  node.pivot.set(x, y);
  node.position.set(x, y);
  node.rotation = angle;
}

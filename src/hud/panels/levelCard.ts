import { Container, Sprite, type Texture } from 'pixi.js';
import { bakedText, nineSliceBox } from '../../art';
import { formatK, uiColours, uiText } from '../../ui';
import type { Sim } from '../../world';
import { fitWidth } from './fitText';
import { controlLabel, pillButton, tappable } from './pillButton';
import { panelTexts } from './texts';

export type LevelState = 'done' | 'current' | 'next' | 'locked';

/** A text that a panel refreshes every frame while it is open. */
export interface LiveText {
  t: { text: string; destroyed: boolean };
  get: () => string;
}

/** Cards laid out in a grid of `cols` columns at scale k. */
export interface CardGrid {
  cols: number;
  k: number;
}

/** What a level card reads of the HUD. */
export interface LevelCardHost {
  sim: Pick<Sim, 'coins'>;
  liveTexts: LiveText[];
}

const CARD_W = 188;
const CARD_H = 280;
const LOCKED_FILL = 0xf3ede2;
const LOCKED_INK = 0x9d9384;
const CURRENT = 0x7cb342;
const NEXT = 0xf2c43d;
const NOTE = 0xb0584a;
const TRADE_TAG = 0x4e8b46;
const NAME_TOP = 154;
const PILL_TOP = 194;

function cardBox(state: LevelState): Container {
  const fill = state === 'locked' ? LOCKED_FILL : 0xffffff;
  if (state === 'current') return nineSliceBox(0, 0, CARD_W, CARD_H, 18, 5, CURRENT, fill);
  if (state === 'next') return nineSliceBox(0, 0, CARD_W, CARD_H, 18, 3, NEXT, fill);
  return nineSliceBox(0, 0, CARD_W, CARD_H, 18, 3, uiColours.beige, fill);
}

/** The pictures stand on this line, or higher when the name needs the room; their top stays this far inside the card. */
const PICTURE_FOOT = 146;
const PICTURE_TOP = 12;
const NAME_GAP = 4;

function spriteStack(sprites: readonly Texture[], locked: boolean, foot: number): Container {
  const stack = new Container();
  let wide = 1;
  let tall = 1;
  for (const texture of sprites) {
    const sprite = new Sprite(texture);
    sprite.anchor.set(0.5, 1);
    stack.addChild(sprite);
    wide = Math.max(wide, texture.width);
    tall = Math.max(tall, texture.height);
  }
  stack.scale.set(Math.min(160 / wide, 130 / tall, (foot - PICTURE_TOP) / tall));
  stack.position.set(94, foot);
  stack.alpha = locked ? 0.45 : 1;
  return stack;
}

function centred(text: Container, x: number, y: number): Container {
  text.position.set(x - text.width / 2, y - text.height / 2);
  return text;
}

function askButton(askLabel: string, name: string, onBuy: () => void): Container {
  const button = new Container();
  const caption = bakedText(`${askLabel}\n${panelTexts.askSuffix.trim()}`, {
    ...uiText(19, '700', 0xffffff),
    lineHeight: 23,
    align: 'center',
  });
  fitWidth(caption, 82);
  button.addChild(nineSliceBox(0, 0, 92, 64, 16, 4, 0xffffff, uiColours.orange), centred(caption, 46, 32));
  button.position.set(48, 210);
  button.label = controlLabel(`${askLabel} ${name}`, true);
  tappable(button, onBuy);
  return button;
}

/** The bottom of a "next" card: a live text, a note, an ask button or the buy pill, the first that applies. */
function nextBottom(host: LevelCardHost, card: Container, options: LevelCardOptions): void {
  const { name, price, note, onBuy, tradeIn = 0, askLabel, live } = options;
  const noteStyle = uiText(18, '700', NOTE);
  if (live) {
    const text = bakedText(live(), { ...noteStyle, align: 'center' });
    text.anchor.set(0.5);
    text.position.set(94, 244);
    card.addChild(text);
    host.liveTexts.push({ t: text, get: live });
    return;
  }
  if (note) {
    const text = bakedText(note, { ...noteStyle, wordWrap: true, wordWrapWidth: 170, align: 'center' });
    card.addChild(centred(text, 94, 244));
    return;
  }
  if (askLabel) {
    card.addChild(askButton(askLabel, name, onBuy));
    return;
  }
  const enabled = host.sim.coins + tradeIn >= price;
  const pill = pillButton(formatK(price), uiColours.green, onBuy, enabled, 22);
  pill.label = controlLabel(`${panelTexts.buy}${name}`, enabled);
  card.addChild(centred(pill, 94, 222));
  if (tradeIn > 0) {
    const text = bakedText(panelTexts.tradeIn(tradeIn), uiText(15, '700', 0xffffff));
    const w = text.width + 20;
    const tag = new Container();
    tag.addChild(nineSliceBox(0, 0, w, text.height + 8, 12, 3, 0xffffff, TRADE_TAG), text);
    text.position.set(10, 4);
    card.addChild(centred(tag, 94, 8));
  }
}

/** What one level card shows and does. */
export interface LevelCardOptions {
  /** The card's place in its row (or grid). */
  index: number;
  name: string;
  sprites: readonly Texture[];
  state: LevelState;
  price: number;
  note: string;
  onBuy: () => void;
  grid?: CardGrid;
  /** What the current level is taken back for, towards the price. */
  tradeIn?: number;
  /** A button's caption that asks first instead of buying. */
  askLabel?: string;
  /** A text read again every frame in place of the price. */
  live?: () => string;
}

/** One card of a row of levels: its sprites, name and, by state, a tick, a pill, a lock or the way to buy. */
export function levelCard(host: LevelCardHost, content: Container, options: LevelCardOptions): Container {
  const { index, name, sprites, state, grid } = options;
  const k = grid?.k ?? 1;
  const column = grid ? index % grid.cols : index;
  const line = grid ? Math.floor(index / grid.cols) : 0;
  const card = new Container();
  card.position.set(44 + 200 * k * column, (grid ? 216 : 206) + 292 * k * line);
  card.scale.set(k);
  const locked = state === 'locked';
  const title = bakedText(name, {
    ...uiText(20, '700', locked ? LOCKED_INK : uiColours.ink),
    wordWrap: true,
    wordWrapWidth: 168,
    align: 'center',
  });
  if (title.height > 52) title.scale.set(52 / title.height);
  // Under the pictures from y 154, lifted when two lines would reach the buy pill at 194;
  // the pictures then stand higher and smaller, so the name never covers them.
  const nameTop = Math.min(NAME_TOP, PILL_TOP - 2 - title.height);
  title.position.set(94 - title.width / 2, nameTop);
  card.addChild(cardBox(state), spriteStack(sprites, locked, Math.min(PICTURE_FOOT, nameTop - NAME_GAP)), title);
  if (state === 'done') card.addChild(centred(bakedText(panelTexts.done, uiText(30, '700', uiColours.green)), 94, 246));
  else if (state === 'current') {
    const pill = nineSliceBox(34, 228, 120, 36, 18, 0, 0, uiColours.green);
    card.addChild(pill, centred(bakedText(panelTexts.inUse, uiText(18, '700', 0xffffff)), 94, 246));
  } else if (locked) card.addChild(centred(bakedText(panelTexts.locked, uiText(26, '700', LOCKED_INK)), 94, 246));
  else nextBottom(host, card, options);
  content.addChild(card);
  return card;
}

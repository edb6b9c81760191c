import { Container, Graphics, Sprite, type BitmapText, type FederatedPointerEvent } from 'pixi.js';
import { bakedText, makeText, type ArtBaker, type BakedText } from '../../art';
import { drawIcon, titleText, UiPanel, uiColours, uiText } from '../../ui';
import { fitWidth, tappable } from '../panels';
import { drawHomeArrow, drawNotebook, drawUpArrow } from './drawings';
import { newsDot, RoundButton } from './roundButton';
import { hudTexts } from './texts';

/** The upgrade button's size before its layout scale. */
export const UPGRADE_SIZE = { w: 250, h: 110 } as const;
const SUPPLY_RED = 0xd9544d;
const BADGE_R = 24;
/** The upgrade caption's room right of the arrow, inside the sticker's border. */
const CAPTION_ROOM = 164;

/** What the controls do; the HUD fills these in. */
export interface ControlActions {
  books(): void;
  menu(): void;
  sound(): void;
  pause(): void;
  photo(): void;
  forecast(): void;
  supply(): void;
  journal(): void;
  home(): void;
  /** The clock box pressed (true) or released (false). */
  clockHold(down: boolean): void;
}

/** Every control of the HUD frame. */
export interface HudControls {
  money: UiPanel;
  cash: BakedText | BitmapText;
  stock: UiPanel;
  stockLine1: BakedText | BitmapText;
  stockLine2: BakedText | BitmapText;
  clock: UiPanel;
  sky: Graphics;
  dayText: BakedText | BitmapText;
  time: BakedText | BitmapText;
  upgradeHolder: Container;
  upgrade: UiPanel;
  badge: Container;
  badgeCount: BakedText | BitmapText;
  sound: RoundButton;
  pause: RoundButton;
  photo: RoundButton;
  forecast: RoundButton;
  forecastDot: Graphics;
  supply: RoundButton;
  journal: RoundButton;
  journalDot: Graphics;
  home: RoundButton;
}

function box(art: ArtBaker, w: number, h: number, tilt: number): UiPanel {
  return new UiPanel(art, w, h, tilt);
}

function readout(box: UiPanel, text: BakedText | BitmapText, x: number, y: number): BakedText | BitmapText {
  text.anchor.set(0, 0.5);
  text.position.set(x, y);
  box.content.addChild(text);
  return text;
}

function moneyBox(art: ArtBaker) {
  const money = box(art, 196, 76, -1.2);
  const coin = new Sprite(art.coin());
  coin.anchor.set(0.5);
  coin.position.set(36, 38);
  coin.scale.set(0.9);
  money.content.addChild(coin);
  const cash = readout(money, makeText('0k', titleText(36, uiColours.ochre)), 68, 40);
  return { money, cash };
}

function stockBox(art: ArtBaker, onTap: () => void) {
  const stock = box(art, 214, 76, 1);
  const ticket = new Sprite(art.ticket());
  ticket.anchor.set(0.5);
  ticket.scale.set(0.9);
  ticket.position.set(34, 38);
  stock.content.addChild(ticket);
  // White, so that its tint is the colour it shows: red when low, slate blue otherwise.
  const stockLine1 = readout(stock, makeText('', titleText(26, 0xffffff)), 72, 26);
  const stockLine2 = readout(stock, makeText('', uiText(15, '600')), 72, 56);
  stock.label = `ui:${hudTexts.controls.stock}`;
  tappable(stock, onTap);
  return { stock, stockLine1, stockLine2 };
}

function clockBox(art: ArtBaker, onHold: (down: boolean) => void) {
  const clock = box(art, 176, 76, -1);
  const sky = new Graphics();
  sky.scale.set(0.75);
  sky.position.set(34, 38);
  clock.content.addChild(sky);
  const dayText = readout(clock, makeText('', uiText(16, '700', uiColours.brick)), 66, 20);
  const time = readout(clock, makeText('', titleText(30)), 66, 50);
  clock.eventMode = 'static';
  clock.on('pointerdown', (e: FederatedPointerEvent) => {
    e.stopPropagation();
    onHold(true);
  });
  for (const name of ['pointerup', 'pointerupoutside'] as const) clock.on(name, () => onHold(false));
  return { clock, sky, dayText, time };
}

function upgradeButton(art: ArtBaker, onTap: () => void) {
  const upgradeHolder = new Container();
  const upgrade = box(art, UPGRADE_SIZE.w, UPGRADE_SIZE.h, -2);
  upgrade.pivot.set(125, 55);
  upgrade.position.set(125, 55);
  const arrow = drawUpArrow(new Graphics());
  arrow.position.set(40, 55);
  const caption = bakedText(hudTexts.controls.upgrade, uiText(34, '700', uiColours.green));
  caption.anchor.set(0.5);
  fitWidth(caption, CAPTION_ROOM);
  caption.position.set(70 + CAPTION_ROOM / 2, 55);
  upgrade.content.addChild(arrow, caption);
  const badge = new Container();
  badge.addChild(new Graphics().circle(0, 0, BADGE_R).fill(uiColours.alert).stroke({ width: 4, color: 0xffffff }));
  const badgeCount = makeText('0', titleText(28, 0xffffff));
  badgeCount.anchor.set(0.5);
  badge.addChild(badgeCount);
  badge.position.set(244, 6);
  badge.visible = false;
  upgrade.content.addChild(badge);
  upgrade.label = `ui:${hudTexts.controls.upgrade}`;
  tappable(upgrade, onTap);
  upgradeHolder.addChild(upgrade);
  return { upgradeHolder, upgrade, badge, badgeCount };
}

function glyphButton(name: string, glyph: string, colour: number, onTap: () => void): RoundButton {
  const button = new RoundButton(name, onTap);
  drawIcon(button.icon, glyph, colour);
  return button;
}

/** Builds the HUD frame's controls; they are placed by the layout. */
export function buildControls(art: ArtBaker, act: ControlActions): HudControls {
  const t = hudTexts.controls;
  const forecast = glyphButton(t.forecast, 'bell', uiColours.ink, () => act.forecast());
  const forecastDot = newsDot(24, -24);
  forecast.addChild(forecastDot);
  const journal = new RoundButton(t.journal, () => act.journal());
  drawNotebook(journal.icon);
  const journalDot = newsDot(24, -24);
  journal.addChild(journalDot);
  const home = new RoundButton(t.home, () => act.home(), 34, 4, 0.94);
  drawHomeArrow(home.icon);
  home.visible = false;
  return {
    ...moneyBox(art),
    ...stockBox(art, () => act.books()),
    ...clockBox(art, (down) => act.clockHold(down)),
    ...upgradeButton(art, () => act.menu()),
    sound: new RoundButton(t.sound, () => act.sound()),
    pause: glyphButton(t.pause, 'pause', uiColours.ink, () => act.pause()),
    photo: glyphButton(t.photo, 'camera', uiColours.ink, () => act.photo()),
    forecast,
    forecastDot,
    supply: glyphButton(t.supply, 'chair', SUPPLY_RED, () => act.supply()),
    journal,
    journalDot,
    home,
  };
}

/** The controls hidden while the tutorial runs or film mode is on, and shown again after. */
export function framedControls(c: HudControls): Container[] {
  return [c.money, c.clock, c.upgradeHolder, c.sound, c.pause, c.photo, c.forecast, c.journal, c.supply];
}

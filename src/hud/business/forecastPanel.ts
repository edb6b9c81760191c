import { Container, Graphics } from 'pixi.js';
import { autoText, bakedText, nineSliceBox } from '../../art';
import { formatHour } from '../../shared';
import { Sim, type ForecastRow } from '../../world';
import type { Hud } from '../frame';
import { titleText, uiColours, uiText } from '../../ui';
import { fitWidth, openFrame } from '../panels';
import { drawForecastIcon } from './forecastIcons';
import { businessTexts as T } from './texts';

const MOST_ROWS = 9;
const COLS = 3;
const CARD = { x: 44, y: 120, pitchX: 271, pitchY: 231, w: 250, h: 210 } as const;
const HOT_FILL = 0xfff1ec;
const TRACK = 0xefe6d6;
const YELLOW = 0xe0a82e;
/** The glyphs are drawn about 60 across; the card has room for more. */
const ICON_SCALE = 1.3;

/** Rows shown and the panel's height: nine at most, three to a row. */
export function forecastLayout(rows: readonly ForecastRow[]): { shown: ForecastRow[]; height: number } {
  const shown = rows.slice(0, MOST_ROWS);
  return { shown, height: 170 + CARD.pitchY * Math.max(1, Math.ceil(shown.length / COLS)) };
}

/** A happening now, or confirmed inside the world's confirmation window, is highlighted. */
function highlighted(row: ForecastRow): boolean {
  return row.now || (row.confirmed && row.secs <= Sim.CONFIRM);
}

/** A confirmed row's pill text: now, seconds to go, or the hour. */
export function forecastWhen(row: ForecastRow): string {
  if (row.now) return T.now;
  if (row.secs <= Sim.CONFIRM || row.at === null) return T.seconds(Math.max(1, Math.ceil(row.secs)));
  return formatHour(row.at);
}

/** An odds bar's colour: brick from 70 %, yellow from 40 %, green below. */
export function oddsColour(p: number): number {
  if (p >= 0.7) return uiColours.brick;
  return p >= 0.4 ? YELLOW : uiColours.green;
}

function forecastCard(content: Container, row: ForecastRow, k: number): void {
  const x = CARD.x + CARD.pitchX * (k % COLS);
  const y = CARD.y + CARD.pitchY * Math.floor(k / COLS);
  const hot = highlighted(row);
  const box = hot ? nineSliceBox(x, y, CARD.w, CARD.h, 22, 4, uiColours.brick, HOT_FILL) : nineSliceBox(x, y, CARD.w, CARD.h, 22, 4, uiColours.beige);
  const icon = drawForecastIcon(new Graphics(), row.icon);
  icon.scale.set(ICON_SCALE);
  icon.position.set(x + 125, y + 66);
  icon.alpha = row.confirmed || row.p >= 0.5 ? 1 : 0.55;
  const label = bakedText(row.label, uiText(26, '700', uiColours.ink));
  fitWidth(label, 230);
  label.position.set(x + 125 - label.width / 2, y + 112 - label.height / 2);
  content.addChild(box, icon, label);
  if (row.confirmed) {
    const pill = new Container();
    pill.position.set(x + 40, y + 152);
    const when = autoText(forecastWhen(row), titleText(28, 0xffffff));
    fitWidth(when, 160);
    when.position.set(85 - when.width / 2, 21 - when.height / 2);
    pill.addChild(nineSliceBox(0, 0, 170, 42, 21, 0, 0, hot ? uiColours.brick : uiColours.green), when);
    content.addChild(pill);
    return;
  }
  const colour = oddsColour(row.p);
  const fill = Math.max(22, 130 * Math.min(1, row.p));
  const bar = new Graphics().roundRect(x + 24, y + 164, 130, 22, 11).fill(TRACK).roundRect(x + 24, y + 164, fill, 22, 11).fill(colour);
  const odds = autoText(T.percent(Math.round(100 * row.p)), titleText(26, colour));
  odds.position.set(x + 24 + 130 + 10, y + 175 - odds.height / 2);
  content.addChild(bar, odds);
}

/** What is coming today, with its odds or its time: nine cards at most. */
export function openForecast(hud: Hud): void {
  const { shown, height } = forecastLayout(hud.sim.forecast());
  const content = openFrame(hud, 'forecast', T.forecastTitle, '', height);
  shown.forEach((row, k) => forecastCard(content, row, k));
}

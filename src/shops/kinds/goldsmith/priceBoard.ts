import type { Graphics } from 'pixi.js';

/** The price the board starts at, in thousands of đồng a chỉ. */
export const START_PRICE = 7850;
/** The lower rows show the 18K and 14K rates against the top row's 24K. */
const ROW_RATES = [1, 0.75, 0.585] as const;
const ROW_COLOURS = [0xf3c64b, 0xff6b5a, 0xff6b5a] as const;
const DIGIT_W = 6;
const DIGIT_H = 9;
const DIGIT_GAP = 9;
const ROW_STEP = 13;
const BAR = 1.6;
/** Lit segments of each digit: top, upper right, lower right, bottom, lower left, upper left, middle. */
const SEGMENTS = ['1111110', '0110000', '1101101', '1111001', '0110011', '1011011', '1011111', '1110000', '1111111', '1111011'];

/** The price of a chỉ as the goldsmith reads it out: 7850 is "Dạ 7 triệu 85 chú ơi". */
export function goldAskLine(price: number): string {
  const [millions, rest] = (price / 1000).toFixed(2).split('.');
  return `Dạ ${millions} triệu ${rest} chú ơi`;
}

/** The four-digit figures of the board's three rows. */
export function boardRows(price: number): string[] {
  return ROW_RATES.map((rate) => String(Math.round(price * rate)).padStart(4, '0').slice(-4));
}

function digit(g: Graphics, x: number, y: number, d: number): void {
  const lit = SEGMENTS[d] ?? SEGMENTS[8];
  const w = DIGIT_W;
  const h = DIGIT_H / 2;
  const bars: readonly [number, number, number, number][] = [
    [x, y, x + w, y], [x + w, y, x + w, y + h], [x + w, y + h, x + w, y + 2 * h], [x, y + 2 * h, x + w, y + 2 * h],
    [x, y + h, x, y + 2 * h], [x, y, x, y + h], [x, y + h, x + w, y + h],
  ];
  bars.forEach(([x0, y0, x1, y1], i) => {
    if (lit[i] === '1') g.moveTo(x0, y0).lineTo(x1, y1);
  });
}

/** Draws the board's figures with their top-left at (x, y); hidden while blinking off. */
export function drawBoard(g: Graphics, x: number, y: number, price: number, shown: boolean): void {
  if (!shown) return;
  boardRows(price).forEach((row, r) => {
    for (let i = 0; i < row.length; i++) digit(g, x + DIGIT_GAP * i, y + ROW_STEP * r, Number(row[i]));
    g.stroke({ width: BAR, color: ROW_COLOURS[r] });
  });
}

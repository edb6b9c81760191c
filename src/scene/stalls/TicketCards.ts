import { Container, Sprite } from 'pixi.js';
import type { ArtBaker } from '../../art';
import type { GoodsArt } from '../../content';
import { frontSquash } from './stallScales';

/** Where the cards stand on each level's counter: left and right edge, base line. */
export const cardAreas: Readonly<Record<GoodsArt, { x0: number; x1: number; base: number }>> = {
  cabinet: { x0: -118, x1: 118, base: -130 },
  umbrella: { x0: -108, x1: 188, base: -130 },
  agency: { x0: -166, x1: 166, base: -150 * frontSquash },
  tower: { x0: -170, x1: 170, base: -130 * frontSquash },
};

const CARD_W = 40;
const ROWS = 3;
const CARD_COLOURS = [0xf3c64b, 0xf2b8a2, 0xa8d5c2, 0xc9d6ea, 0xe7c6de] as const;

/** Cards shown for a share of the batch in stock: none without stock, at least one with any. */
export function cardCount(art: GoodsArt, fraction: number): number {
  if (fraction <= 0) return 0;
  const { x0, x1 } = cardAreas[art];
  const perRow = Math.floor((x1 - x0) / CARD_W);
  return Math.max(1, Math.round(Math.min(1, fraction) * ROWS * perRow));
}

/** Lays out the upright ticket cards in rows, each row a little higher, further right and turned. */
export function layTicketCards(display: Container, art: ArtBaker, level: GoodsArt, fraction: number): void {
  for (const child of display.removeChildren()) child.destroy();
  const { x0, x1, base } = cardAreas[level];
  const perRow = Math.floor((x1 - x0) / CARD_W);
  const count = cardCount(level, fraction);
  for (let i = 0; i < count; i++) {
    const column = i % perRow;
    const row = Math.floor(i / perRow);
    const card = new Sprite(art.ticketCard(CARD_COLOURS[(column + row) % CARD_COLOURS.length]));
    card.anchor.set(0.5, 1);
    card.position.set(x0 + 22 + CARD_W * column + 5 * row, base - 6 - 6 * row);
    card.rotation = (row - 1) * 0.06;
    display.addChild(card);
  }
}

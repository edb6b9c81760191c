import type { ArtBaker } from '../ArtBaker';
import { hexColor, inkColor, paperColor, streetPalette } from '../palette';
import type { RoughPainter } from '../RoughPainter';

/** Colours of fanned tickets, in turn. */
const fanColors = [0xf3c64b, 0xf2b8a2, 0xa8d5c2, 0xc9d6ea, 0xe7c6de];
const red = 0xe0473c;
const gold = 0xf2b635;

/** A lottery ticket lying flat, w × h at (x, y): a number strip and a printed band. */
function paintTicket(p: RoughPainter, x: number, y: number, w: number, h: number, colour: number): void {
  p.round(x, y, w, h, 4, { fill: colour, gap: 6, w: 2.4 });
  p.flat(x + 5, y + h * 0.28, w - 10, h * 0.14, red, 0.8);
  p.line([[x + 6, y + h * 0.68], [x + w - 6, y + h * 0.68]], { w: 1.6 });
}

/** Tickets, money and the bars of the interface. */
export const goodsFamilies = {
  ticket(this: ArtBaker) {
    return this.bake('ticket', 50, 34, (p) => paintTicket(p, 3, 3, 44, 28, streetPalette.ticket));
  },

  /** An upright ticket of the colour. */
  ticketCard(this: ArtBaker, colour: number) {
    return this.bake(`ticket-card-${colour}`, 32, 46, (p) => paintTicket(p, 3, 3, 26, 40, colour), 2);
  },

  /** n tickets fanned in the hand; the key keeps the number asked, the picture holds 1 to 5. */
  ticketFan(this: ArtBaker, n: number) {
    const count = Math.max(1, Math.min(5, Math.floor(n) || 1));
    return this.bake(
      `ticket-fan-${n}`,
      90,
      70,
      (p) => {
        const { ctx } = p;
        for (let i = 0; i < count; i++) {
          ctx.save();
          ctx.translate(45, 64);
          ctx.rotate((i - (count - 1) / 2) * 0.28);
          paintTicket(p, -13, -56, 26, 40, fanColors[i]);
          ctx.restore();
        }
      },
      2,
    );
  },

  /** Four stacked tickets tied with a red band; also shown as a bundle of notes. */
  ticketBundle(this: ArtBaker) {
    return this.bake('ticket-bundle', 80, 56, (p) => {
      for (let i = 3; i >= 0; i--) paintTicket(p, 6 + i * 2, 8 + i * 7, 62, 24, fanColors[i]);
      p.rect(34, 6, 10, 46, { fill: red, shade: false, w: 2 });
    });
  },

  phone(this: ArtBaker) {
    return this.bake('phone', 30, 46, (p) => {
      p.round(3, 3, 24, 40, 5, { fill: 0x3c3a38, shade: false, w: 2.4 });
      p.round(6, 8, 18, 28, 2, { fill: streetPalette.glass, stroke: null, gap: 5 });
      p.circle(15, 39, 1.8, { fill: 0x8d8780, stroke: null, shade: false });
    });
  },

  /** A bank note. */
  bill(this: ArtBaker) {
    return this.bake(
      'bill',
      60,
      36,
      (p) => {
        p.round(3, 4, 54, 28, 3, { fill: 0x9fd3b8, gap: 5, w: 2.2 });
        p.ellipse(30, 18, 9, 8, { fill: 0xd8efe2, shade: false, w: 1.6 });
        p.line([[8, 10], [18, 10]], { w: 1.4 });
        p.line([[42, 26], [52, 26]], { w: 1.4 });
      },
      2,
    );
  },

  /** A gold coin with the dong mark. */
  coin(this: ArtBaker) {
    return this.bake(
      'coin',
      46,
      46,
      (p) => {
        p.circle(23, 23, 19, { fill: gold, gap: 5, w: 2.6 });
        p.circle(23, 23, 13, { stroke: 0xb07c1e, w: 1.8 });
        const { ctx } = p;
        ctx.fillStyle = hexColor(0x8a5a12);
        ctx.font = '700 16px "Baloo 2", sans-serif';
        ctx.textAlign = 'center';
        ctx.textBaseline = 'middle';
        ctx.fillText('₫', 23, 24);
      },
      2,
    );
  },

  /** A plain rounded bar of the colour for patience and progress; no roughness. */
  bar(this: ArtBaker, colour: number) {
    return this.bake(
      `bar-${colour}`,
      100,
      14,
      (p) => {
        const { ctx } = p;
        ctx.fillStyle = hexColor(colour);
        ctx.beginPath();
        ctx.roundRect(0, 0, 100, 14, 7);
        ctx.fill();
      },
      1,
    );
  },

  /** The paper frame of such a bar. */
  barFrame(this: ArtBaker) {
    return this.bake('barframe', 112, 24, (p) => {
      p.round(2, 2, 108, 20, 10, { fill: paperColor, shade: false, stroke: inkColor, w: 2.4 });
    });
  },
};

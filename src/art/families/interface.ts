import type { ArtBaker } from '../ArtBaker';
import { STICKER_KEY } from '../bakeKeys';
import { paperColor } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const bubbleLine = 0xd8d0c0;

/** A white speech bubble of w × h with its tail centred at the bottom and a soft shadow. */
function paintBubble(p: RoughPainter, w: number, h: number): void {
  const tail = Math.round(h * 0.16);
  const body = h - tail - 6;
  const cx = w / 2;
  p.round(8, 10, w - 12, body - 4, 22, { fill: 0x3a3229, shade: false, stroke: null, alpha: 0.14 });
  p.round(4, 4, w - 12, body - 4, 22, { fill: 0xffffff, shade: false, stroke: bubbleLine, w: 3 });
  p.poly(
    [
      [cx - 14, body - 2],
      [cx + 8, body - 2],
      [cx - 8, h - 4],
    ],
    { fill: 0xffffff, shade: false, stroke: null },
  );
  p.line([[cx - 14, body - 1], [cx - 8, h - 4], [cx + 8, body - 1]], { stroke: bubbleLine, w: 3 });
}

/** The paper card, the bubbles and the other interface pictures. */
export const interfaceFamilies = {
  /** The paper card behind HUD panels and tags, cut by nine-slice scaling. */
  sticker(this: ArtBaker) {
    return this.bake(STICKER_KEY, 220, 182, (p) => {
      p.round(8, 14, 204, 160, 24, { fill: 0x3a3229, shade: false, stroke: null, alpha: 0.18 });
      p.round(4, 4, 208, 164, 24, { fill: 0xffffff, shade: false, stroke: null });
      p.round(10, 10, 196, 152, 20, { fill: paperColor, shade: false, stroke: 0xc9ab86, w: 3 });
    });
  },

  bubble(this: ArtBaker) {
    return this.bake('bubble', 190, 170, (p) => paintBubble(p, 190, 170));
  },

  smallBubble(this: ArtBaker) {
    return this.bake('bubble-small', 96, 100, (p) => paintBubble(p, 96, 100));
  },
};

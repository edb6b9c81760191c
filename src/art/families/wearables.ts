import type { ArtBaker } from '../ArtBaker';
import { paperColor, shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

const red = 0xd9544d;

/** A small item held in the hand, 60 × 70. */
function paintCarried(p: RoughPainter, item: string): void {
  switch (item) {
    case 'beer':
      p.round(20, 14, 20, 50, 5, { fill: 0x3e8f4a });
      p.rect(22, 30, 16, 16, { fill: 0xf3c64b, shade: false, w: 1.6 });
      p.rect(25, 4, 10, 12, { fill: 0x3e8f4a, w: 2 });
      return;
    case 'cards':
      for (const [x, r] of [[14, -0.2], [22, 0], [30, 0.2]] as const) {
        p.ctx.save();
        p.ctx.translate(x + 8, 60);
        p.ctx.rotate(r);
        p.round(-8, -46, 18, 26, 3, { fill: 0xffffff, shade: false, w: 1.8 });
        p.ctx.restore();
      }
      return;
    case 'slip':
    case 'contract':
    case 'envelope': {
      const fill = item === 'envelope' ? 0xf1e3c6 : paperColor;
      p.rect(12, 12, 36, item === 'envelope' ? 26 : 46, { fill, shade: false, w: 2 });
      if (item === 'envelope') p.line([[12, 12], [30, 28], [48, 12]], { w: 1.6 });
      else for (const y of [22, 30, 38, 46]) p.line([[17, y], [43, y]], { w: 1.2, stroke: 0x8d8780 });
      if (item === 'contract') p.circle(38, 50, 5, { fill: 0xe0473c, shade: false, w: 1.4 });
      return;
    }
    case 'pliers':
      p.line([[22, 64], [30, 30], [26, 8]], { stroke: 0xe0473c, w: 5 });
      p.line([[38, 64], [30, 30], [34, 8]], { stroke: 0xe0473c, w: 5 });
      return;
    case 'briefcase':
      p.round(8, 24, 44, 34, 4, { fill: 0x6b4a2e });
      p.path('M22 24 V16 H38 V24', { w: 3 });
      return;
    case 'crate':
      p.rect(8, 20, 44, 40, { fill: c.wood });
      p.line([[8, 34], [52, 34]], { w: 2 });
      p.line([[8, 47], [52, 47]], { w: 2 });
      return;
    case 'broom':
      p.line([[30, 4], [30, 44]], { stroke: c.woodDark, w: 4 });
      p.poly([[20, 44], [40, 44], [50, 68], [10, 68]], { fill: 0xd9b86a });
      return;
    case 'bag':
      p.path('M14 26 L46 26 L50 66 L10 66 Z', { fill: 0xf2f0ea, shade: false, w: 2 });
      p.path('M22 26 Q30 8 38 26', { w: 2.4 });
      return;
    case 'medicine':
      p.rect(12, 24, 36, 28, { fill: 0xffffff, shade: false, w: 2 });
      p.rect(27, 29, 6, 18, { fill: 0x4caf64, shade: false, stroke: null });
      p.rect(21, 35, 18, 6, { fill: 0x4caf64, shade: false, stroke: null });
      return;
    default:
      p.rect(10, 12, 40, 50, { fill: 0xffffff, shade: false, w: 1.6 });
      p.round(20, 18, 20, 36, 4, { fill: 0x3c3a38, shade: false, w: 2 });
      p.rect(23, 22, 14, 26, { fill: c.glass, shade: false, stroke: null });
  }
}

/** Rain wear, hats and the small things people hold. */
export const wearableFamilies = {
  /** A translucent rain poncho of the colour. */
  poncho(this: ArtBaker, colour: number) {
    return this.bake(`poncho-${colour}`, 170, 170, (p) => {
      p.path('M85 8 Q122 10 128 52 L162 160 Q85 172 8 160 L42 52 Q48 10 85 8 Z', { fill: colour, alpha: 0.6 });
      p.line([[85, 40], [80, 100], [70, 158]], { stroke: shadeColor(colour, 0.3), w: 2 }, true);
    });
  },

  /** A conical palm-leaf hat used as a fan. */
  hatFan(this: ArtBaker) {
    return this.bake('hat-fan', 120, 70, (p) => {
      p.poly([[6, 60], [60, 6], [114, 60]], { fill: c.nonla });
      for (const x of [33, 60, 87]) p.line([[60, 8], [x, 60]], { stroke: 0xc9a864, w: 1.4 });
      p.ellipse(60, 60, 54, 6, { fill: 0xe6cc8a, shade: false, w: 2 });
    });
  },

  /** A held item; a closed umbrella is tall, anything unknown is a phone on a white card. */
  carryItem(this: ArtBaker, item: string) {
    if (item === 'umbrella') {
      return this.bake('carry-umbrella', 60, 150, (p) => {
        p.path('M30 8 L44 96 Q30 104 16 96 Z', { fill: 0x3f7fb5 });
        p.line([[30, 96], [30, 136], [40, 144]], { stroke: 0x4a4440, w: 4 });
      });
    }
    return this.bake(`carry-${item}`, 60, 70, (p) => paintCarried(p, item), 2);
  },

  /** One flip-flop. */
  slipper(this: ArtBaker, colour = red) {
    return this.bake(
      `slipper-${colour}`,
      40,
      20,
      (p) => {
        p.ellipse(20, 12, 17, 6, { fill: colour, shade: false, w: 2 });
        p.line([[14, 10], [22, 6], [28, 10]], { stroke: 0xf2f0ea, w: 2 });
      },
      2,
    );
  },

  /** A traffic police baton, white with black bands. */
  baton(this: ArtBaker) {
    return this.bake('csgt-baton', 60, 70, (p) => {
      p.ctx.translate(30, 35);
      p.ctx.rotate(-0.6);
      p.round(-6, -30, 12, 60, 6, { fill: 0xffffff, shade: false, w: 2 });
      for (const y of [-18, -2, 14]) p.rect(-6, y, 12, 6, { fill: 0x2a2420, shade: false, stroke: null });
    });
  },

  /** The wooden knocker of a night noodle seller. */
  knockSticks(this: ArtBaker) {
    return this.bake('knock-sticks', 60, 70, (p) => {
      p.round(10, 30, 40, 16, 6, { fill: c.wood });
      p.line([[20, 60], [44, 14]], { stroke: c.woodDark, w: 6 });
    });
  },

  /** A red covered wedding gift tray. */
  weddingTray(this: ArtBaker) {
    return this.bake('wedding-tray', 70, 50, (p) => {
      p.rect(6, 36, 58, 10, { fill: 0xc8272d });
      p.path('M10 36 Q35 0 60 36 Z', { fill: 0xe0473c });
      p.circle(35, 12, 4, { fill: 0xf2b635, shade: false, w: 1.5 });
    });
  },
};

import type { Graphics } from 'pixi.js';

const INK = { width: 4, color: 0x3c3a38, join: 'round', cap: 'round' } as const;
const YELLOW = 0xf5c344;
const GOLD = 0xe0a82e;
const RED = 0xd9544d;
const BLUE = 0x4f8fc0;
const CLOUD = 0xa8b4c0;
const DARK = 0x3c3a38;
const SKIN = 0xf3d2b0;
const BROWN = 0x8a5a2e;
const PAPER = 0xfffdf6;
const ICE = 0x8fc6e8;

function star(g: Graphics, x: number, y: number, r: number, colour: number): void {
  const points: number[] = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const d = i % 2 === 0 ? r : r * 0.45;
    points.push(x + d * Math.cos(a), y + d * Math.sin(a));
  }
  g.poly(points).fill(colour);
}

const drawings: Record<string, (g: Graphics) => void> = {
  gang(g) {
    g.circle(0, 6, 20).fill(SKIN).stroke(INK);
    g.roundRect(-22, -20, 44, 14, 6).fill(DARK).stroke(INK);
    g.rect(-6, -26, 28, 8).fill(DARK);
    g.moveTo(-9, 4).lineTo(-3, 4).stroke(INK).moveTo(4, 4).lineTo(10, 4).stroke(INK);
    g.moveTo(8, 14).lineTo(14, 20).stroke({ width: 4, color: RED, cap: 'round' });
  },
  angel(g) {
    g.roundRect(-26, -10, 44, 30, 5).fill(BROWN).stroke(INK);
    g.roundRect(-12, -18, 16, 10, 3).stroke(INK);
    g.rect(-8, -2, 8, 8).fill(GOLD).stroke({ width: 2, color: DARK });
    g.circle(20, 14, 10).fill(GOLD).stroke(INK);
  },
  power(g) {
    g.poly([6, -28, -14, 4, 0, 4, -6, 28, 16, -6, 2, -6]).fill(YELLOW).stroke(INK);
  },
  sweep(g) {
    g.moveTo(14, -28).lineTo(-2, 8).stroke({ width: 5, color: BROWN, cap: 'round' });
    g.poly([-14, 4, 8, 12, -2, 30, -24, 22]).fill(GOLD).stroke(INK);
  },
  sun(g) {
    for (let i = 0; i < 8; i++) {
      const a = (i * Math.PI) / 4;
      g.moveTo(18 * Math.cos(a), 18 * Math.sin(a)).lineTo(27 * Math.cos(a), 27 * Math.sin(a)).stroke({ width: 4, color: GOLD, cap: 'round' });
    }
    g.circle(0, 0, 13).fill(YELLOW).stroke(INK);
  },
  cold(g) {
    for (let i = 0; i < 3; i++) {
      const a = (i * Math.PI) / 3 + Math.PI / 2;
      g.moveTo(-24 * Math.cos(a), -24 * Math.sin(a)).lineTo(24 * Math.cos(a), 24 * Math.sin(a)).stroke({ width: 5, color: ICE, cap: 'round' });
    }
    g.circle(0, 0, 5).fill(PAPER).stroke({ width: 3, color: ICE });
  },
  rain(g) {
    g.circle(-10, -6, 12).circle(6, -10, 14).circle(16, -2, 10).fill(CLOUD);
    g.roundRect(-22, -6, 48, 14, 7).fill(CLOUD).stroke(INK);
    for (const x of [-12, 2, 16]) g.moveTo(x, 16).lineTo(x - 4, 28).stroke({ width: 4, color: BLUE, cap: 'round' });
  },
  draw(g) {
    g.roundRect(-26, -16, 52, 32, 4).fill(PAPER).stroke(INK);
    g.moveTo(-12, -16).lineTo(-12, 16).stroke({ width: 2, color: DARK });
    star(g, 6, 0, 11, RED);
  },
  win(g) {
    g.roundRect(-18, -24, 36, 46, 5).fill(RED).stroke(INK);
    g.circle(0, -6, 7).fill(GOLD);
    g.circle(18, 16, 9).fill(GOLD).stroke(INK);
    g.circle(-16, 20, 7).fill(GOLD).stroke(INK);
  },
  raid(g) {
    g.poly([-26, 4, -20, -16, 20, -16, 26, 4]).fill(0x2f4f7f).stroke(INK);
    g.roundRect(-28, 2, 56, 10, 4).fill(DARK).stroke(INK);
    star(g, 0, -6, 8, GOLD);
  },
  truck(g) {
    g.roundRect(-28, -16, 34, 26, 3).fill(0x6b8f71).stroke(INK);
    g.roundRect(6, -8, 20, 18, 3).fill(BLUE).stroke(INK);
    g.circle(-16, 14, 7).fill(DARK).stroke(INK).circle(16, 14, 7).fill(DARK).stroke(INK);
  },
  moon(g) {
    g.circle(0, 0, 20).fill(YELLOW).stroke(INK);
    g.circle(10, -7, 17).fill(PAPER);
  },
};

/** Draws a forecast glyph (about 60 × 60 around the origin) into the graphics; any unknown kind is the moon. */
export function drawForecastIcon(g: Graphics, kind: string): Graphics {
  g.clear();
  (drawings[kind] ?? drawings.moon)(g);
  return g;
}

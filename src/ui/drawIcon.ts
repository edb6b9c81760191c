import type { Graphics } from 'pixi.js';

/** The interface's vector glyphs; any name not listed draws "mute". */
export type Glyph = 'play' | 'pause' | 'new' | 'people' | 'chair' | 'flag' | 'bell' | 'camera' | 'home' | 'sound' | 'mute';

const LINE = 6;

function line(g: Graphics, colour: number, width = LINE): Graphics {
  return g.stroke({ width, color: colour, cap: 'round', join: 'round' });
}

/** The speaker's body: a filled box and cone, facing right, its mouth at x = 0. */
function speaker(g: Graphics, colour: number): void {
  g.poly([-18, -7, -10, -7, 0, -16, 0, 16, -10, 7, -18, 7]).fill(colour);
  line(g, colour, 3);
}

function person(g: Graphics, x: number, y: number, head: number, colour: number): void {
  g.circle(x, y - head * 1.6, head).fill(colour);
  g.moveTo(x - head * 1.7, y + head * 2.2).quadraticCurveTo(x, y - head * 1.4, x + head * 1.7, y + head * 2.2);
  line(g, colour);
}

const painters: Record<Exclude<Glyph, 'mute'>, (g: Graphics, colour: number) => void> = {
  play(g, c) {
    g.poly([-12, -18, 18, 0, -12, 18]).fill(c);
    line(g, c, 4);
  },
  pause(g, c) {
    g.roundRect(-15, -18, 11, 36, 4).fill(c);
    g.roundRect(4, -18, 11, 36, 4).fill(c);
  },
  new(g, c) {
    g.moveTo(-17, 0).lineTo(17, 0).moveTo(0, -17).lineTo(0, 17);
    line(g, c);
  },
  people(g, c) {
    const back = { color: c, alpha: 0.85 };
    g.circle(-12, -12, 5).fill(back);
    g.circle(12, -12, 5).fill(back);
    g.moveTo(-21, 2).quadraticCurveTo(-12, -8, -3, 2).moveTo(3, 2).quadraticCurveTo(12, -8, 21, 2);
    g.stroke({ width: 5, color: c, alpha: 0.85, cap: 'round', join: 'round' });
    person(g, 0, 6, 7, c);
  },
  chair(g, c) {
    // The sidewalk's plastic stool: a seat, four splayed legs and a cross bar.
    g.roundRect(-16, -12, 32, 8, 3).fill(c);
    g.moveTo(-13, -4).lineTo(-17, 18).moveTo(13, -4).lineTo(17, 18);
    g.moveTo(-6, -4).lineTo(-8, 14).moveTo(6, -4).lineTo(8, 14);
    g.moveTo(-15, 8).lineTo(15, 8);
    line(g, c);
  },
  flag(g, c) {
    g.moveTo(-12, 20).lineTo(-12, -20);
    line(g, c);
    g.poly([-10, -19, 18, -10, -10, -1]).fill(c);
  },
  bell(g, c) {
    g.moveTo(-14, 10).quadraticCurveTo(-12, -14, 0, -14).quadraticCurveTo(12, -14, 14, 10);
    g.moveTo(-18, 11).lineTo(18, 11);
    line(g, c);
    g.circle(0, 17, 4).fill(c);
    g.circle(0, -17, 3).fill(c);
  },
  camera(g, c) {
    g.roundRect(-20, -12, 40, 28, 6).stroke({ width: 4, color: c, join: 'round' });
    g.roundRect(-9, -18, 14, 7, 2).fill(c);
    g.circle(0, 2, 8).stroke({ width: 4, color: c });
  },
  home(g, c) {
    g.moveTo(-20, -1).lineTo(0, -19).lineTo(20, -1);
    g.moveTo(-14, -6).lineTo(-14, 18).lineTo(14, 18).lineTo(14, -6);
    line(g, c);
    g.roundRect(-5, 4, 10, 14, 2).fill(c);
  },
  sound(g, c) {
    speaker(g, c);
    for (const r of [10, 18]) g.moveTo(4 + r * Math.cos(-0.9), r * Math.sin(-0.9)).arc(4, 0, r, -0.9, 0.9);
    line(g, c, 5);
  },
};

function mute(g: Graphics, colour: number): void {
  speaker(g, colour);
  g.moveTo(6, -9).lineTo(20, 9).moveTo(20, -9).lineTo(6, 9);
  line(g, colour, 5);
}

/** Clears the graphics and draws the glyph in a box of about 40 × 40 around the origin. */
export function drawIcon(g: Graphics, glyph: string, colour: number): Graphics {
  g.clear();
  const paint = (painters as Record<string, ((g: Graphics, c: number) => void) | undefined>)[glyph] ?? mute;
  paint(g, colour);
  return g;
}

import type { Graphics } from 'pixi.js';

const INK = 0x3c3a38;
const LINE = { width: 2.4, color: INK, cap: 'round', join: 'round' } as const;

type Icon = (g: Graphics) => void;

function coin(g: Graphics): void {
  g.circle(-3, 0, 7);
  g.moveTo(-3, -3).lineTo(-3, 3);
}

/** An arrow from (x0, y0) to (x1, y1) with a small head. */
function arrow(g: Graphics, x0: number, y0: number, x1: number, y1: number): void {
  const a = Math.atan2(y1 - y0, x1 - x0);
  g.moveTo(x0, y0).lineTo(x1, y1);
  g.moveTo(x1 - 5 * Math.cos(a - 0.5), y1 - 5 * Math.sin(a - 0.5)).lineTo(x1, y1);
  g.lineTo(x1 - 5 * Math.cos(a + 0.5), y1 - 5 * Math.sin(a + 0.5));
}

function face(g: Graphics, mouth: (g: Graphics) => void): void {
  g.circle(0, 0, 9);
  g.moveTo(-3.5, -2.5).lineTo(-3.5, -1.5);
  g.moveTo(3.5, -2.5).lineTo(3.5, -1.5);
  mouth(g);
}

const icons: Record<string, Icon> = {
  food: (g) => {
    g.moveTo(-9, 0).lineTo(9, 0).arc(0, 0, 9, 0, Math.PI);
    g.moveTo(-2, -3).lineTo(6, -10);
    g.moveTo(2, -3).lineTo(9, -8);
  },
  wait: (g) => {
    g.circle(0, 0, 9);
    g.moveTo(0, -5).lineTo(0, 0).lineTo(4, 3);
  },
  cook: (g) => {
    g.moveTo(-9, -2).lineTo(9, -2).lineTo(7, 7).lineTo(-7, 7).closePath();
    g.moveTo(-3, -5).quadraticCurveTo(-5, -8, -3, -11);
    g.moveTo(3, -5).quadraticCurveTo(1, -8, 3, -11);
  },
  eat: (g) => {
    g.moveTo(-9, 2).arc(0, 2, 9, Math.PI, 0, true);
    g.moveTo(-6, -9).lineTo(-1, 0);
    g.moveTo(-2, -10).lineTo(2, 0);
  },
  angry: (g) => face(g, (m) => m.moveTo(-4, 5).quadraticCurveTo(0, 1, 4, 5)),
  huff: (g) => {
    face(g, (m) => m.moveTo(-4, 4).lineTo(4, 4));
    g.moveTo(10, -6).lineTo(13, -9);
  },
  ticket: (g) => {
    g.rect(-9, -6, 18, 12);
    g.moveTo(-3, -6).lineTo(-3, 6);
  },
  bulk: (g) => {
    g.rect(-9, -3, 14, 9);
    g.rect(-5, -8, 14, 9);
  },
  trophy: (g) => {
    g.moveTo(-6, -8).lineTo(6, -8).lineTo(4, 0).lineTo(-4, 0).closePath();
    g.moveTo(0, 0).lineTo(0, 5);
    g.moveTo(-5, 8).lineTo(5, 8);
  },
  eyes: (g) => {
    g.ellipse(-5, 0, 4, 3);
    g.ellipse(5, 0, 4, 3);
  },
  chat: (g) => {
    g.roundRect(-9, -8, 18, 12, 4);
    g.moveTo(-4, 4).lineTo(-6, 9).lineTo(0, 4);
  },
  bus: (g) => {
    g.roundRect(-9, -8, 18, 14, 3);
    g.moveTo(-9, -1).lineTo(9, -1);
    g.circle(-5, 8, 2);
    g.circle(5, 8, 2);
  },
  atm: (g) => {
    g.rect(-8, -9, 16, 18);
    g.rect(-5, -6, 10, 6);
    g.moveTo(-4, 4).lineTo(4, 4);
  },
  raid: (g) => {
    g.moveTo(0, -9).lineTo(8, -5).lineTo(6, 5).lineTo(0, 9).lineTo(-6, 5).lineTo(-8, -5).closePath();
    g.moveTo(0, -3).lineTo(0, 3);
  },
  gang: (g) => {
    g.circle(-4, -3, 4);
    g.circle(5, -3, 4);
    g.moveTo(-9, 8).quadraticCurveTo(0, 0, 9, 8);
  },
  bolt: (g) => {
    g.moveTo(2, -10).lineTo(-5, 1).lineTo(1, 1).lineTo(-2, 10).lineTo(6, -2).lineTo(0, -2).closePath();
  },
  broom: (g) => {
    g.moveTo(6, -10).lineTo(-1, 2);
    g.moveTo(-6, 0).lineTo(3, 4).lineTo(-2, 10).lineTo(-9, 7).closePath();
  },
  rest: (g) => {
    g.moveTo(-9, 6).lineTo(9, 6);
    g.moveTo(-6, 6).lineTo(-6, -2).lineTo(6, -2).lineTo(6, 6);
  },
  basket: (g) => {
    g.moveTo(-9, -1).lineTo(9, -1).lineTo(6, 8).lineTo(-6, 8).closePath();
    g.moveTo(-5, -1).quadraticCurveTo(0, -11, 5, -1);
  },
  shop: (g) => {
    g.moveTo(-9, -3).lineTo(-7, -9).lineTo(7, -9).lineTo(9, -3).closePath();
    g.rect(-7, -3, 14, 11);
    g.rect(-2, 2, 4, 6);
  },
  home: (g) => {
    g.moveTo(-9, 0).lineTo(0, -9).lineTo(9, 0);
    g.rect(-6, 0, 12, 9);
  },
  door: (g) => {
    g.rect(-6, -10, 12, 20);
    g.circle(3, 0, 1);
  },
  phone: (g) => {
    g.roundRect(-5, -9, 10, 18, 2);
    g.moveTo(-1, 6).lineTo(1, 6);
  },
  light: (g) => {
    g.circle(0, -2, 6);
    g.moveTo(-3, 6).lineTo(3, 6);
    g.moveTo(-2, 9).lineTo(2, 9);
  },
  reroute: (g) => {
    g.moveTo(-8, 8).lineTo(-8, -2).quadraticCurveTo(-8, -7, -3, -7);
    arrow(g, -3, -7, 8, -7);
  },
  think: (g) => {
    g.circle(2, -3, 7);
    g.circle(-6, 7, 2);
  },
  ball: (g) => {
    g.circle(0, 0, 9);
    g.moveTo(-4, -3).lineTo(0, -6).lineTo(4, -3).lineTo(3, 2).lineTo(-3, 2).closePath();
  },
  sad: (g) => face(g, (m) => m.moveTo(-4, 6).quadraticCurveTo(0, 2, 4, 6)),
  paw: (g) => {
    g.ellipse(0, 4, 5, 4);
    g.circle(-6, -2, 2);
    g.circle(-2, -6, 2);
    g.circle(2, -6, 2);
    g.circle(6, -2, 2);
  },
  sleep: (g) => {
    g.moveTo(-8, -8).lineTo(0, -8).lineTo(-8, 0).lineTo(0, 0);
    g.moveTo(3, 2).lineTo(9, 2).lineTo(3, 8).lineTo(9, 8);
  },
  rat: (g) => {
    g.ellipse(-1, 2, 7, 5);
    g.circle(6, -2, 2);
    g.moveTo(-8, 3).quadraticCurveTo(-11, 9, -6, 10);
  },
  thu: (g) => {
    coin(g);
    arrow(g, 12, -8, 6, -2);
  },
  chi: (g) => {
    coin(g);
    arrow(g, 6, -2, 12, -8);
  },
  no: (g) => {
    g.rect(-9, -6, 18, 12);
    g.circle(0, 0, 3);
  },
  tra: (g) => {
    g.rect(-10, -5, 20, 10);
    g.moveTo(-6, -5).lineTo(-6, 5);
    g.moveTo(6, -5).lineTo(6, 5);
  },
  dc: (g) => {
    g.moveTo(0, -9).lineTo(0, 9);
    g.moveTo(-5, 9).lineTo(5, 9);
    g.moveTo(-9, -5).lineTo(9, -5);
    g.moveTo(-9, -5).lineTo(-11, 2).lineTo(-7, 2).closePath();
    g.moveTo(9, -5).lineTo(7, 2).lineTo(11, 2).closePath();
  },
};

/** Draws the named intent icon, about 20 px across, centred on (0, 0); an unknown name draws an arrow. */
export function intentIcon(g: Graphics, name: string): void {
  const icon = icons[name];
  if (icon) icon(g);
  else arrow(g, -9, 0, 9, 0);
  g.stroke(LINE);
}

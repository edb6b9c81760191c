// The backdrops of the cut-scene stage: ten places, each by day and night,
// drawn over the 800 × 450 stage with the ground line at 420.

import { Container, Graphics } from 'pixi.js';

export type Palette = [sky: number, ground: number];

type Paint = (g: Graphics, night: boolean) => void;

const W = 800;
const GROUND = 420;
const H = 450;
const DUSK = 0x1f2a44;
const DUSK_ALPHA = 0.35;
const DARKENED = new Set(['home', 'cafe', 'office', 'street']);

const palettes: Record<string, [Palette, Palette]> = {
  back: [[0x9fb7c9, 0x8f8a80], [0x2a2f45, 0x3a3f4a]],
  night: [[0x1f2a44, 0x3a3f4a], [0x1f2a44, 0x3a3f4a]],
  cafe: [[0xbfe0f2, 0xd8c3a0], [0xbfe0f2, 0xd8c3a0]],
  home: [[0xefe0c4, 0xc9955f], [0xefe0c4, 0xc9955f]],
  market: [[0xbfe0f2, 0x9a9184], [0x2a2f45, 0x6b6258]],
  temple: [[0xf3dcb8, 0xd8c3a0], [0x2a2f45, 0x8d8474]],
  bedroom: [[0x3a3550, 0x5a4a3e], [0x3a3550, 0x5a4a3e]],
  park: [[0xbfe0f2, 0x7fae6a], [0x1f2a44, 0x3e5a3a]],
  office: [[0xe6e1d6, 0x9a9184], [0xe6e1d6, 0x9a9184]],
  street: [[0xbfe0f2, 0xd8c3a0], [0xbfe0f2, 0xd8c3a0]],
};

const INK = 0x3c3a38;

function stars(g: Graphics, n: number): void {
  for (let i = 0; i < n; i++) g.circle((i * 137) % W, 20 + ((i * 71) % 160), i % 3 === 0 ? 2 : 1.2).fill(0xfff6d8);
}

function moon(g: Graphics, x: number, y: number): void {
  g.circle(x, y, 26).fill(0xfff1c2);
  g.circle(x + 10, y - 6, 22).fill(0x1f2a44);
}

function lampCone(g: Graphics, x: number, y: number, night: boolean): void {
  if (night) g.poly([x - 8, y, x + 8, y, x + 90, GROUND, x - 90, GROUND]).fill({ color: 0xffe9a8, alpha: 0.28 });
  g.circle(x, y, 9).fill(night ? 0xffe9a8 : 0xf4f1e6).stroke({ color: INK, width: 2 });
}

function windowAt(g: Graphics, x: number, y: number, w: number, h: number, lit: boolean): void {
  g.rect(x, y, w, h).fill(lit ? 0xffd98a : 0x52607a).stroke({ color: INK, width: 3 });
  g.moveTo(x + w / 2, y).lineTo(x + w / 2, y + h).stroke({ color: INK, width: 2 });
}

const paints: Record<string, Paint> = {
  back: (g, night) => {
    g.rect(0, 60, W, GROUND - 60).fill(night ? 0x5b4a48 : 0xb5654e);
    for (let y = 80; y < GROUND; y += 28) for (let x = (y / 28) % 2 ? 0 : 30; x < W; x += 60) g.rect(x, y, Math.min(56, W - x), 24).stroke({ color: 0x7a3e30, width: 1.5 });
    g.rect(110, 210, 90, GROUND - 210).fill(0x6b4a33).stroke({ color: INK, width: 3 });
    g.rect(300, 150, 110, 90).fill(0x2f3440).stroke({ color: INK, width: 3 });
    for (let x = 318; x < 410; x += 18) g.moveTo(x, 150).lineTo(x, 240).stroke({ color: 0x9a9184, width: 3 });
    g.moveTo(440, 110).lineTo(700, 130).stroke({ color: INK, width: 2 });
    [[470, 0xd9544d], [540, 0xf3c64b], [610, 0x6fa8dc]].forEach(([x, c]) => g.rect(x, 116 + (x - 440) / 13, 36, 46).fill(c));
    g.rect(730, 60, 12, GROUND - 60).fill(0x6b6258);
    g.roundRect(620, 330, 70, 90, 6).fill(0x3f8f4f).stroke({ color: INK, width: 3 });
    lampCone(g, 250, 120, night);
  },
  night: (g) => {
    stars(g, 40);
    moon(g, 660, 80);
    for (const [x, w] of [[60, 260], [420, 240]]) {
      g.rect(x, 170, w, GROUND - 170).fill(0x2c3550).stroke({ color: 0x11151f, width: 3 });
      windowAt(g, x + 30, 210, 60, 60, true);
      windowAt(g, x + w - 90, 210, 60, 60, false);
    }
    g.rect(360, 120, 8, GROUND - 120).fill(0x11151f);
    lampCone(g, 364, 120, true);
  },
  cafe: (g) => {
    g.rect(0, 80, W, GROUND - 80).fill(0xf1e3c8);
    for (let x = 0; x < W; x += 80) g.rect(x, 80, 40, 60).fill(0xd9544d).rect(x + 40, 80, 40, 60).fill(0xfffdf6);
    windowAt(g, 120, 180, 150, 110, false);
    windowAt(g, 530, 180, 150, 110, false);
    g.rect(360, 330, 90, 10).fill(0x7a5232).rect(400, 340, 10, 80).fill(0x7a5232);
    g.roundRect(392, 314, 22, 16, 4).fill(0xfffdf6).stroke({ color: INK, width: 2 });
  },
  home: (g, night) => {
    windowAt(g, 120, 120, 150, 120, !night);
    g.rect(560, 110, 90, 70).fill(0xd9544d).stroke({ color: INK, width: 3 });
    for (let x = 0; x < W; x += 50) g.moveTo(x, GROUND).lineTo(x + 20, H).stroke({ color: 0x9a6a3c, width: 2 });
    g.rect(430, 320, 160, 14).fill(0x7a5232).rect(440, 334, 12, 86).fill(0x7a5232).rect(568, 334, 12, 86).fill(0x7a5232);
  },
  market: (g) => {
    const awnings = [0xd9544d, 0x3f8f4f, 0xf3c64b, 0x6fa8dc];
    awnings.forEach((c, i) => {
      const x = 20 + i * 195;
      g.rect(x + 10, 200, 160, GROUND - 200).fill(0x8a6a4a);
      for (let s = 0; s < 8; s++) g.rect(x + s * 22, 170, 22, 36).fill(s % 2 ? c : 0xfffdf6);
      for (let k = 0; k < 5; k++) g.circle(x + 30 + k * 28, 300, 11).fill(k % 2 ? 0xf39c3b : 0x9bc53d).stroke({ color: INK, width: 1.5 });
    });
  },
  temple: (g, night) => {
    g.poly([150, 150, 650, 150, 700, 200, 100, 200]).fill(0xb5463a).stroke({ color: INK, width: 3 });
    g.rect(170, 200, 460, GROUND - 200).fill(night ? 0x6b5a48 : 0xe8cf9a);
    for (const x of [200, 300, 490, 590]) g.rect(x, 200, 16, GROUND - 200).fill(0xb5463a);
    g.rect(360, 260, 80, GROUND - 260).fill(0x7a3e30).stroke({ color: INK, width: 3 });
    g.circle(60, 220, 60).fill(0x3f8f4f).rect(52, 260, 16, GROUND - 260).fill(0x6b4a33);
    g.roundRect(700, 360, 60, 60, 8).fill(0xa08a5a).stroke({ color: INK, width: 3 });
    g.moveTo(720, 360).lineTo(716, 320).moveTo(740, 360).lineTo(744, 322).stroke({ color: 0xc9c2b0, width: 2 });
  },
  bedroom: (g) => {
    g.rect(120, 100, 140, 120).fill(0x1f2a44).stroke({ color: INK, width: 4 });
    moon(g, 200, 150);
    g.roundRect(420, 300, 300, 80, 10).fill(0xe7d3c6).stroke({ color: INK, width: 3 });
    g.roundRect(430, 280, 80, 30, 8).fill(0xfffdf6);
    g.rect(330, 320, 50, 100).fill(0x7a5232);
    g.circle(355, 295, 40).fill({ color: 0xffe9a8, alpha: 0.3 });
    g.poly([340, 300, 370, 300, 362, 280, 348, 280]).fill(0xf3c64b);
  },
  park: (g, night) => {
    if (night) stars(g, 30);
    for (const x of [100, 380, 660]) g.rect(x - 8, 250, 16, GROUND - 250).fill(0x6b4a33).circle(x, 220, 64).fill(night ? 0x2e4a30 : 0x4f9a52);
    g.rect(210, 360, 120, 10).fill(0x8a5a32).rect(220, 370, 8, 50).fill(0x8a5a32).rect(312, 370, 8, 50).fill(0x8a5a32);
    g.rect(520, 170, 6, GROUND - 170).fill(INK);
    lampCone(g, 523, 170, night);
  },
  office: (g) => {
    g.rect(110, 110, 200, 140).fill(0xcfe3ee).stroke({ color: INK, width: 3 });
    for (let y = 120; y < 250; y += 14) g.moveTo(110, y).lineTo(310, y).stroke({ color: 0x9a9184, width: 3 });
    g.rect(620, 220, 90, GROUND - 220).fill(0x8f949c).stroke({ color: INK, width: 3 });
    for (const y of [250, 310, 370]) g.rect(645, y, 40, 8).fill(INK);
    g.rect(360, 320, 200, 14).fill(0x7a5232).rect(370, 334, 12, 86).fill(0x7a5232).rect(540, 334, 12, 86).fill(0x7a5232);
    g.rect(420, 250, 80, 56).fill(0x2f3440).stroke({ color: INK, width: 3 });
  },
  street: (g) => {
    const fronts = [0xf3d9a0, 0xc9e0c4, 0xf0c4b8];
    fronts.forEach((c, i) => {
      const x = 20 + i * 260;
      g.rect(x, 110, 240, GROUND - 110).fill(c).stroke({ color: INK, width: 3 });
      windowAt(g, x + 30, 140, 70, 60, false);
      windowAt(g, x + 140, 140, 70, 60, false);
      g.rect(x + 70, 260, 100, GROUND - 260).fill(0x7a6a5a).stroke({ color: INK, width: 3 });
    });
    g.rect(0, GROUND, W, 8).fill(0xb8a888);
  },
};

/** The drawing of a place by day or night, with its sky and ground colours. */
export function cutsceneBackdrop(place: string, night: boolean): { drawing: Container; palette: Palette } {
  const key = place in paints ? place : 'street';
  const palette = palettes[key][night ? 1 : 0];
  const g = new Graphics();
  g.rect(0, 0, W, GROUND).fill(palette[0]);
  g.rect(0, GROUND, W, H - GROUND).fill(palette[1]);
  paints[key](g, night);
  if (night && DARKENED.has(key)) g.rect(0, 0, W, H).fill({ color: DUSK, alpha: DUSK_ALPHA });
  const drawing = new Container();
  drawing.addChild(g);
  return { drawing, palette };
}

/** Every place the backdrops know. */
export const backdropPlaces = Object.keys(paints);

// The scene's own small pictures, baked once in the street's hand-drawn style.

import type { Texture } from 'pixi.js';
import { inkColor, paperColor, type ArtBaker } from '../../art';

const RED = 0xd9544d;
const BELL_GOLD = 0xe0a82e;
const KEY_RING = 0xf3c64b;
const KEY_BROWN = 0x9a6a1f;

/** A round badge of radius 30 on a 72 px square, its centre at (36, 36). */
export const ICON_SIZE = 72;
const C = ICON_SIZE / 2;

/** The bell above a visitor who wants to talk: a paper disc, a gold ring, a bell and a red "!" badge. */
export function bellIcon(art: ArtBaker): Texture {
  return art.bake('scene-bell', ICON_SIZE, ICON_SIZE, (p) => {
    p.circle(C, C, 28, { fill: paperColor, shade: false, stroke: BELL_GOLD, w: 5 });
    p.path(`M ${C - 13} ${C + 9} Q ${C - 12} ${C - 14} ${C} ${C - 15} Q ${C + 12} ${C - 14} ${C + 13} ${C + 9} Z`, {
      fill: BELL_GOLD,
      stroke: inkColor,
      w: 2,
    });
    p.circle(C, C + 12, 3.5, { fill: inkColor, shade: false, stroke: null });
    p.circle(C + 19, C - 19, 10, { fill: RED, shade: false, stroke: paperColor, w: 2 });
    p.flat(C + 17.5, C - 25, 3, 8, paperColor);
    p.flat(C + 17.5, C - 15.5, 3, 3, paperColor);
  });
}

/** The key over a story door: a paper disc with a yellow ring and a brown key. */
export function keyIcon(art: ArtBaker): Texture {
  return art.bake('scene-key', ICON_SIZE, ICON_SIZE, (p) => {
    p.circle(C, C, 28, { fill: paperColor, shade: false, stroke: KEY_RING, w: 5 });
    p.circle(C - 9, C, 7, { stroke: KEY_BROWN, w: 4 });
    p.line([[C - 2, C], [C + 16, C]], { stroke: KEY_BROWN, w: 4 });
    p.line([[C + 10, C], [C + 10, C + 7]], { stroke: KEY_BROWN, w: 3 });
    p.line([[C + 15, C], [C + 15, C + 6]], { stroke: KEY_BROWN, w: 3 });
  });
}

/** The low red table of a street drinking party: four bottles and a plate. */
export function drinkTable(art: ArtBaker): Texture {
  return art.bake('scene-drink-table', 130, 90, (p) => {
    p.shadow(65, 84, 58, 6);
    p.rect(14, 40, 102, 10, { fill: RED, stroke: inkColor, w: 2.5 });
    p.line([[24, 50], [20, 84]], { stroke: inkColor, w: 4 });
    p.line([[106, 50], [110, 84]], { stroke: inkColor, w: 4 });
    p.line([[40, 50], [38, 80]], { stroke: 0xa83a34, w: 3 });
    p.line([[90, 50], [92, 80]], { stroke: 0xa83a34, w: 3 });
    for (let i = 0; i < 4; i++) {
      const x = 24 + i * 14;
      p.round(x, 12, 9, 28, 3, { fill: 0x4e8b46, stroke: inkColor, w: 1.5, shade: false });
      p.flat(x + 2.5, 6, 4, 7, 0x3a6b34);
    }
    p.ellipse(94, 37, 16, 5, { fill: paperColor, stroke: inkColor, w: 1.5, shade: false });
    p.ellipse(94, 34, 8, 3, { fill: 0xc9773f, stroke: null, shade: false });
  });
}

/** An eye chart: a white board on a post with five rows of dark bars growing shorter. */
export function eyeChart(art: ArtBaker): Texture {
  return art.bake('scene-eye-chart', 80, 150, (p) => {
    p.line([[40, 100], [40, 148]], { stroke: inkColor, w: 4 });
    p.rect(6, 4, 68, 96, { fill: 0xffffff, stroke: inkColor, w: 2.5, shade: false });
    for (let row = 0; row < 5; row++) {
      const h = 11 - row * 1.6;
      const n = row + 1;
      const w = h * 0.9;
      const gap = w * 0.6;
      const span = n * w + (n - 1) * gap;
      for (let i = 0; i < n; i++) p.flat(40 - span / 2 + i * (w + gap), 12 + row * 17, w, h, 0x2f2a26);
    }
  });
}

/** A dark sandwich board standing on the sidewalk. */
export function sandwichBoard(art: ArtBaker): Texture {
  return art.bake('scene-standee', 70, 96, (p) => {
    p.shadow(35, 92, 30, 5);
    p.line([[12, 94], [22, 6]], { stroke: 0x6b5136, w: 4 });
    p.line([[58, 94], [48, 6]], { stroke: 0x6b5136, w: 4 });
    p.round(8, 4, 54, 70, 6, { fill: 0x3c3a38, stroke: 0x6b5136, w: 3, shade: false });
  });
}

/** A light box on its pole, lit or dark; its words are laid on top. */
export function lightBox(art: ArtBaker, lit: boolean): Texture {
  return art.bake(`scene-lightbox-${lit ? 1 : 0}`, 150, 260, (p) => {
    if (lit) p.circle(75, 56, 70, { fill: 0xfff2b0, shade: false, stroke: null, alpha: 0.35 });
    p.line([[75, 100], [75, 256]], { stroke: 0x4a4440, w: 6 });
    p.ellipse(75, 256, 18, 4, { fill: 0x4a4440, stroke: null, shade: false });
    p.round(13, 12, 124, 88, 8, { fill: lit ? 0xfff6d6 : 0xe6ddc8, stroke: RED, w: 6, shade: false });
  });
}

/** Where a light box's words sit on its picture, from its foot. */
export const LIGHT_BOX_TEXT_UP = 260 - 56;
export const SANDWICH_TEXT_UP = 96 - 39;

import { fnv1a } from '../../shared';
import type { RoughPainter } from '../RoughPainter';

const eye = 0x3d2f22;
const ladyLips = 0xd62f4f;
const lips = 0x8a3a30;
const blush = 0xf0a08c;
const flush = 0xf08a70;
const maskBlue = 0xbfe0ee;
const darkLens = 0x1e1a18;

/** What a face shows, in the head frame's coordinates. */
export interface FaceLook {
  mood: string;
  open: boolean;
  closed: boolean;
  side: boolean;
  lady: boolean;
  extra: string;
}

/** Draws a shape on the left (-1) and on the right (1) of the face's centre line. */
function bothSides(draw: (sign: -1 | 1) => void): void {
  draw(-1);
  draw(1);
}

function brows(p: RoughPainter, mood: string, s: number): void {
  bothSides((k) => {
    if (mood === 'angry') p.line([[s + 22 * k, 72], [s + 8 * k, 78]], { stroke: eye, w: 2.6 });
    else if (mood === 'sad') p.line([[s + 22 * k, 77], [s + 8 * k, 71]], { stroke: eye, w: 2.6 });
    else if (mood === 'surprised') p.path(`M${s + 22 * k} 72 Q${s + 14 * k} 65 ${s + 7 * k} 72`, { stroke: eye, w: 2.6 });
  });
}

function eyes(p: RoughPainter, face: FaceLook, s: number): void {
  bothSides((k) => {
    const x = s + 14 * k;
    if (face.closed) p.path(`M${s + 20 * k} 83 Q${x} 88 ${s + 8 * k} 83`, { stroke: eye, w: 2.8 });
    else if (face.mood === 'laugh') p.path(`M${s + 19 * k} 85 Q${x} 79 ${s + 9 * k} 85`, { stroke: eye, w: 3 });
    else if (face.mood === 'surprised') {
      p.circle(x, 84, 5.5, { fill: 0xffffff, shade: false, stroke: eye, w: 1.6 });
      p.circle(x, 84, 2.6, { fill: eye, shade: false, stroke: null });
    } else p.circle(x, 84, 4, { fill: eye, shade: false, stroke: null });
    if (face.lady && !face.closed) {
      p.line([[s + 18 * k, 81], [s + 23 * k, 78]], { stroke: eye, w: 1.6 });
      p.line([[s + 19 * k, 84], [s + 24 * k, 83]], { stroke: eye, w: 1.6 });
    }
  });
}

function mouth(p: RoughPainter, face: FaceLook, s: number): void {
  const colour = face.lady ? ladyLips : lips;
  const { mood } = face;
  const glum = mood === 'angry' || mood === 'sad';
  if (face.open) {
    if (mood === 'laugh') {
      const y = 100;
      p.path(`M${s - 11} ${y - 4} Q${s} ${y - 4} ${s + 11} ${y - 4} Q${s + 9} ${y + 9} ${s} ${y + 9} Q${s - 9} ${y + 9} ${s - 11} ${y - 4} Z`, {
        fill: colour,
        shade: false,
        w: 2.4,
      });
      return;
    }
    const rx = mood === 'angry' ? 9 : mood === 'surprised' ? 6 : 7;
    const ry = mood === 'surprised' ? 8 : 6;
    p.ellipse(s, glum ? 102 : 100, rx, ry, { fill: colour, shade: false, w: 2.4 });
    return;
  }
  if (face.lady) {
    if (glum) p.path(`M${s - 9} 104 Q${s} 96 ${s + 9} 104 Q${s} 100 ${s - 9} 104 Z`, { fill: colour, shade: false, w: 1.6 });
    else if (mood === 'calm') p.ellipse(s, 100, 7, 3.5, { fill: colour, shade: false, w: 1.6 });
    else p.path(`M${s - 9} 97 Q${s} 105 ${s + 9} 97 Q${s} 101 ${s - 9} 97 Z`, { fill: colour, shade: false, w: 1.6 });
    return;
  }
  if (glum) p.path(`M${s - 9} 104 Q${s} 96 ${s + 9} 104`, { stroke: colour, w: 3 });
  else if (mood === 'calm') p.line([[s - 7, 100], [s + 7, 100]], { stroke: colour, w: 3 });
  else p.path(`M${s - 9} 97 Q${s} 105 ${s + 9} 97`, { stroke: colour, w: 3 });
}

function extras(p: RoughPainter, extra: string, s: number): void {
  if (extra === 'mask') {
    p.path(`M${s - 24} 88 Q${s} 84 ${s + 24} 88 L${s + 20} 108 Q${s} 114 ${s - 20} 108 Z`, { fill: maskBlue, shade: false, w: 2 });
    p.line([[s - 18, 98], [s + 18, 98]], { stroke: 0x9cc4d6, w: 1.6 });
    p.path(`M${s - 24} 88 Q${s - 34} 90 ${s - 32} 100`, { stroke: 0x9cc4d6, w: 1.6 });
  } else if (extra === 'glasses' || extra === 'sunglasses') {
    const dark = extra === 'sunglasses';
    bothSides((k) => p.circle(s + 14 * k, 84, 8, { fill: dark ? darkLens : 0xffffff, shade: false, stroke: null, alpha: dark ? 1 : 0.25 }));
    bothSides((k) => p.circle(s + 14 * k, 84, 8, { w: 2 }));
    p.line([[s - 6, 83], [s + 6, 83]], { w: 2 });
  }
}

/** The features of a face in a mood: brows, eyes and lashes, mouth, cheeks and an extra (mask or glasses). */
export function drawHeadFace(p: RoughPainter, face: FaceLook): void {
  const s = face.side ? 82 : 75;
  brows(p, face.mood, s);
  eyes(p, face, s);
  mouth(p, face, s);
  bothSides((k) => p.ellipse(s + 24 * k, 94, 7, 4, { fill: blush, shade: false, stroke: null, alpha: 0.6 }));
  extras(p, face.extra, s);
}

/** The whole face layer: one shared seed for every face, a red flush behind an angry one, then the features. */
export function faceLayer(p: RoughPainter, face: FaceLook): void {
  p.reseed(fnv1a('hface'));
  if (face.mood === 'angry') p.circle(75, 82, 33, { fill: flush, shade: false, stroke: null, alpha: 0.35 });
  drawHeadFace(p, face);
}

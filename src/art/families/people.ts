import { fnv1a } from '../../shared';
import type { ArtBaker } from '../ArtBaker';
import { inkColor, shadeColor, streetPalette as c } from '../palette';
import type { RoughPainter } from '../RoughPainter';

/** How the eyes of a face look. */
export type Eyes = 'open' | 'closed' | 'side' | 'sideClosed';

const defaultShirt = 0xd9544d;
/** Headwear that comes in colours; every other style has one picture. */
const colouredHeadwear = new Set(['cap', 'helmet', 'bucket', 'sunhat', 'ponytail']);
const hairStyles = new Set(['hair', 'hairLong', 'hairNeat', 'bun', 'ponytail', 'curly']);
const sandal = 0x8a5a3a;

const bit = (b: boolean) => (b ? 1 : 0);

/** The face's open mouth, closed and turned eyes; a laughing face never closes its eyes. */
function faceFlags(mood: string, talking: boolean, eyes: Eyes) {
  return {
    open: talking || mood === 'surprised' || mood === 'laugh',
    closed: (eyes === 'closed' || eyes === 'sideClosed') && mood !== 'laugh',
    side: eyes === 'side' || eyes === 'sideClosed',
  };
}

function hairKey(style: string, colour: number): string {
  return colouredHeadwear.has(style) ? `hhair-${style}-${colour}` : `hhair-${style}`;
}

function paintBase(p: RoughPainter, style: string): void {
  if (style === 'hairLong' || style === 'ponytail') p.round(30, 36, 90, 80, 30, { fill: c.hair, shade: false });
  p.circle(75, 66, 44, { fill: c.skin, shade: false });
  p.ellipse(31, 70, 7, 10, { fill: c.skin, shade: false, w: 2 });
  p.ellipse(119, 70, 7, 10, { fill: c.skin, shade: false, w: 2 });
}

function paintFace(p: RoughPainter, mood: string, open: boolean, closed: boolean, side: boolean, lady: boolean, extra: string): void {
  const dx = side ? 8 : 0;
  for (const x of [32, 68]) {
    if (closed) p.line([[x - 6 + dx, 26], [x + dx, 29], [x + 6 + dx, 26]], { w: 2.4 }, true);
    else p.circle(x + dx, 26, 4, { fill: inkColor, shade: false, stroke: null });
  }
  if (lady) for (const x of [26, 74]) p.circle(x + dx, 40, 6, { fill: 0xf2a0a0, shade: false, stroke: null, alpha: 0.6 });
  if (open) p.ellipse(50 + dx, 48, 8, mood === 'laugh' ? 9 : 6, { fill: 0x9a3b32, shade: false, w: 2 });
  else if (mood === 'sad' || mood === 'angry') p.line([[40 + dx, 52], [50 + dx, 46], [60 + dx, 52]], { w: 2.4 }, true);
  else p.line([[40 + dx, 46], [50 + dx, 52], [60 + dx, 46]], { w: 2.4 }, true);
  if (mood === 'angry') {
    p.line([[24 + dx, 14], [38 + dx, 19]], { w: 2.4 });
    p.line([[62 + dx, 19], [76 + dx, 14]], { w: 2.4 });
  }
  if (extra === 'sweat') p.path('M88 8 Q94 18 88 22 Q82 18 88 8 Z', { fill: 0x9fd0ec, shade: false, w: 1.5 });
}

function paintHair(p: RoughPainter, style: string, colour: number): void {
  if (hairStyles.has(style)) {
    p.path('M31 62 Q30 20 75 18 Q120 20 119 62 Q104 38 75 40 Q46 38 31 62 Z', { fill: c.hair, gap: 5 });
    if (style === 'bun') p.circle(75, 16, 14, { fill: c.hair });
    if (style === 'ponytail') p.round(110, 30, 14, 18, 6, { fill: colour, shade: false, w: 2 });
    if (style === 'curly') for (const x of [42, 62, 88, 108]) p.circle(x, 32, 11, { fill: c.hair, shade: false, w: 2 });
    return;
  }
  switch (style) {
    case 'cap':
      p.path('M30 56 Q30 16 75 16 Q120 16 120 56 Z', { fill: colour });
      p.path('M110 52 L148 58 L112 62 Z', { fill: shadeColor(colour, 0.2) });
      return;
    case 'helmet':
    case 'bucket':
    case 'sunhat':
    case 'coi': {
      const brim = style === 'sunhat' ? 72 : style === 'bucket' ? 58 : 50;
      p.path('M28 58 Q28 10 75 10 Q122 10 122 58 Z', { fill: style === 'coi' ? 0x7d9b52 : colour });
      p.ellipse(75, 58, brim, 8, { fill: shadeColor(style === 'coi' ? 0x7d9b52 : colour, 0.15) });
      return;
    }
    case 'kepi':
    case 'kepiCsgt': {
      const hat = style === 'kepi' ? 0x7d9b52 : 0xfdfdfb;
      p.round(34, 14, 82, 40, 12, { fill: hat });
      p.rect(30, 46, 90, 10, { fill: 0x3c3a38, shade: false });
      p.circle(75, 32, 6, { fill: 0xf2b635, shade: false, w: 1.5 });
      return;
    }
    case 'nonla':
      p.poly([[4, 56], [75, 0], [146, 56]], { fill: c.nonla });
      return;
  }
}

/** The body parts and head layers of the character rig, and whole heads for cards. */
export const peopleFamilies = {
  /** The upper body in the shirt colour, cut as the top kind; the accent shows on vests and aprons only. */
  torso(this: ArtBaker, shirt: number, top = 'tee', accent = defaultShirt) {
    const shown = top === 'vest' || top === 'apron' ? accent : 0;
    return this.bake(`torso-${shirt}-${top}-${shown}`, 84, 96, (p) => {
      p.path('M14 20 Q42 4 70 20 L76 90 Q42 96 8 90 Z', { fill: shirt });
      if (top === 'vest') {
        p.poly([[14, 22], [34, 16], [38, 90], [10, 88]], { fill: shown });
        p.poly([[70, 22], [50, 16], [46, 90], [74, 88]], { fill: shown });
      } else if (top === 'apron') {
        p.round(22, 36, 40, 56, 6, { fill: shown });
      } else if (top === 'shirt' || top === 'baba') {
        p.line([[42, 12], [42, 90]], { w: 2 });
        for (const y of [32, 52, 72]) p.circle(45, y, 2, { fill: inkColor, shade: false, stroke: null });
      }
      p.path('M32 10 Q42 22 52 10', { fill: c.skin, shade: false, w: 2 });
    });
  },

  /** A thigh in the trousers colour; shorts leave the knee bare. */
  thigh(this: ArtBaker, colour: number, shorts = false) {
    return this.bake(`thigh-${colour}${shorts ? '-s' : ''}`, 24, 42, (p) => {
      if (shorts) p.round(3, 26, 18, 14, 6, { fill: c.skin, shade: false });
      p.round(2, 2, 20, shorts ? 28 : 38, 8, { fill: colour });
    });
  },

  /** A shin with a brown sandal; bare when the trousers are short. */
  shin(this: ArtBaker, colour: number, bare = false) {
    return this.bake(`shin-${colour}${bare ? '-s' : ''}`, 34, 42, (p) => {
      p.round(5, 2, 18, 32, 7, { fill: bare ? c.skin : colour });
      p.round(2, 32, 30, 8, 4, { fill: sandal });
    });
  },

  /** An arm with its hand; a long sleeve covers it to the wrist. */
  arm(this: ArtBaker, colour: number, long = false) {
    return this.bake(`arm-${colour}${long ? '-l' : ''}`, 22, 58, (p) => {
      p.round(3, 2, 16, 44, 7, { fill: c.skin, shade: false });
      p.round(2, 2, 18, long ? 42 : 18, 7, { fill: colour });
      p.circle(11, 48, 8, { fill: c.skin, shade: false });
    });
  },

  /** The face disc with the hair behind it. */
  headBase(this: ArtBaker, style: string) {
    return this.bake(`hbase-${style}`, 150, 130, (p) => paintBase(p, style));
  },

  /** The face features of a mood. */
  headFace(this: ArtBaker, mood: string, talking = false, eyes: Eyes = 'open', lady = false, extra = '') {
    const f = faceFlags(mood, talking, eyes);
    const key = `hface-${mood}-${bit(f.open)}-${bit(f.closed)}-${bit(f.side)}-${bit(lady)}-${extra}`;
    return this.bake(key, 100, 70, (p) => paintFace(p, mood, f.open, f.closed, f.side, lady, extra));
  },

  /** The hair or headwear in front of the face; only coloured headwear keys its colour. */
  headHair(this: ArtBaker, style: string, colour: number) {
    return this.bake(hairKey(style, colour), 150, 130, (p) => paintHair(p, style, colour));
  },

  /**
   * A whole head in one picture, for cards and panels. Each layer restarts
   * from its own key's seed, so it shows the strokes of the separate layers.
   */
  head(this: ArtBaker, style: string, colour = defaultShirt, mood = 'happy', talking = false, eyes: Eyes = 'open', extra = '') {
    const f = faceFlags(mood, talking, eyes);
    let key = `head-${style}-${colour}-${mood}-${bit(talking)}`;
    if (f.closed) key += '-b';
    if (f.side) key += '-s';
    if (extra) key += `-${extra}`;
    return this.bake(key, 150, 130, (p) => {
      p.reseed(fnv1a(`hbase-${style}`));
      paintBase(p, style);
      p.ctx.save();
      p.ctx.translate(25, 40);
      p.reseed(fnv1a(`hface-${mood}`));
      paintFace(p, mood, f.open, f.closed, f.side, false, extra);
      p.ctx.restore();
      p.reseed(fnv1a(hairKey(style, colour)));
      paintHair(p, style, colour);
    });
  },

  /** Draws a happy head of the hair style and shirt colour into a box of another canvas; false until baked. */
  drawHeadInto(this: ArtBaker, ctx: CanvasRenderingContext2D, hair: string, shirt: number, x: number, y: number, w: number, h: number) {
    return this.drawTo(ctx, this.head(hair, shirt), x, y, w, h);
  },
};

import type { ArtBaker } from '../ArtBaker';
import {
  drawHeadBase,
  drawHeadHair,
  faceFlags,
  faceLayer,
  isColouredHeadwear,
  isLady,
  paintArm,
  paintShin,
  paintThigh,
  paintTorso,
  type Eyes,
} from '../people';

export type { Eyes } from '../people';

const defaultShirt = 0xd9544d;

const bit = (b: boolean) => (b ? 1 : 0);

function hairKey(style: string, colour: number): string {
  return isColouredHeadwear(style) ? `hhair-${style}-${colour}` : `hhair-${style}`;
}

/** The body parts and head layers of the character rig, and whole heads for cards. */
export const peopleFamilies = {
  /** The upper body in the shirt colour, cut as the top kind; the accent shows on vests and aprons only. */
  torso(this: ArtBaker, shirt: number, top = 'tee', accent = defaultShirt) {
    const shown = top === 'vest' || top === 'apron' ? accent : 0;
    return this.bake(`torso-${shirt}-${top}-${shown}`, 84, 96, (p) => paintTorso(p, shirt, top, shown));
  },

  /** A thigh in the trousers colour; shorts leave the knee bare. */
  thigh(this: ArtBaker, colour: number, shorts = false) {
    return this.bake(`thigh-${colour}${shorts ? '-s' : ''}`, 24, 42, (p) => paintThigh(p, colour, shorts));
  },

  /** A shin with a brown sandal; bare when the trousers are short. */
  shin(this: ArtBaker, colour: number, bare = false) {
    return this.bake(`shin-${colour}${bare ? '-s' : ''}`, 34, 42, (p) => paintShin(p, colour, bare));
  },

  /** An arm with its hand; a long sleeve covers it to the wrist. */
  arm(this: ArtBaker, colour: number, long = false) {
    return this.bake(`arm-${colour}${long ? '-l' : ''}`, 22, 58, (p) => paintArm(p, colour, long));
  },

  /** The face disc with the hair behind it. */
  headBase(this: ArtBaker, style: string) {
    return this.bake(`hbase-${style}`, 150, 130, (p) => drawHeadBase(p, style, 0, 'happy'));
  },

  /** The face features of a mood, cut to the face's window of the head frame. */
  headFace(this: ArtBaker, mood: string, talking = false, eyes: Eyes = 'open', lady = false, extra = '') {
    const f = faceFlags(mood, talking, eyes);
    const key = `hface-${mood}-${bit(f.open)}-${bit(f.closed)}-${bit(f.side)}-${bit(lady)}-${extra}`;
    return this.bake(key, 100, 70, (p) => {
      p.ctx.translate(-25, -50);
      faceLayer(p, { mood, ...f, lady, extra });
    });
  },

  /** The hair or headwear in front of the face; only coloured headwear keys its colour. */
  headHair(this: ArtBaker, style: string, colour: number) {
    return this.bake(hairKey(style, colour), 150, 130, (p) => drawHeadHair(p, style, colour));
  },

  /** A whole head in one picture, for cards and panels: base, face and hair, each with its layer's strokes. */
  head(this: ArtBaker, style: string, colour = defaultShirt, mood = 'happy', talking = false, eyes: Eyes = 'open', extra = '') {
    const f = faceFlags(mood, talking, eyes);
    let key = `head-${style}-${colour}-${mood}-${bit(talking)}`;
    if (f.closed) key += '-b';
    if (f.side) key += '-s';
    if (extra) key += `-${extra}`;
    return this.bake(key, 150, 130, (p) => {
      drawHeadBase(p, style, colour, mood);
      faceLayer(p, { mood, ...f, lady: isLady(style), extra });
      drawHeadHair(p, style, colour);
    });
  },

  /** Draws a happy head of the hair style and shirt colour into a box of another canvas; false until baked. */
  drawHeadInto(this: ArtBaker, ctx: CanvasRenderingContext2D, hair: string, shirt: number, x: number, y: number, w: number, h: number) {
    return this.drawTo(ctx, this.head(hair, shirt), x, y, w, h);
  },
};

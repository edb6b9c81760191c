import { TextStyle, type Texture } from 'pixi.js';
import { hexColor } from '../palette';
import type { LabelAtlas } from './LabelAtlas';
import { labels } from './labels';
import { bodyFont } from './labelStyle';

/** Draws a picture into a box of a canvas; false while the picture is not ready. */
export type DrawPicture = (ctx: CanvasRenderingContext2D, x: number, y: number, w: number, h: number) => boolean;

export interface OrderBubble {
  texture: Texture;
  /** The tail tip as a fraction of the texture: the sprite's anchor. */
  ax: number;
  ay: number;
}

const CAPTION_FILL = 0x6b5136;
const captionStyle = new TextStyle({ fontFamily: bodyFont, fontSize: 25, fontWeight: '600', fill: CAPTION_FILL });
const CAPTION_MAX_W = 200;
const CORNER = 18;
/** The bubble's bottom edge; the tail runs from it to the tip at the origin. */
const BOTTOM = -30;

/**
 * A customer's order bubble: the picture of what they want above a caption,
 * with the tail tip at the origin. None while the picture is not baked yet,
 * leaving nothing cached, so the caller simply asks again later.
 */
export function orderBubble(
  key: string,
  picture: Texture,
  ph: number,
  caption: string,
  drawPicture: DrawPicture,
  atlas: LabelAtlas = labels(),
): OrderBubble | null {
  const measured = atlas.measure(caption, captionStyle);
  const s = Math.min(1, CAPTION_MAX_W / Math.max(1, measured.width));
  const cw = measured.width * s;
  const ch = measured.height * s;
  const pw = (picture.width * ph) / Math.max(1, picture.height);
  const d = Math.max(cw, pw) + 34;
  const f = -40 - ch - 4 - ph - 10;
  const p = -d / 2;
  const width = d + 8;
  const height = 4 - f;
  const entry = `order|${key}|${caption}`;
  let ready = true;

  const texture = atlas.get(entry, width, height, (ctx) => {
    ctx.translate(2 - p, 2 - f);
    ctx.fillStyle = 'rgba(58,50,41,0.16)';
    ctx.beginPath();
    ctx.roundRect(p + 4, f + 6, d, BOTTOM - f, CORNER);
    ctx.fill();

    ctx.beginPath();
    ctx.moveTo(p + CORNER, f);
    ctx.lineTo(p + d - CORNER, f);
    ctx.arcTo(p + d, f, p + d, f + CORNER, CORNER);
    ctx.lineTo(p + d, BOTTOM - CORNER);
    ctx.arcTo(p + d, BOTTOM, p + d - CORNER, BOTTOM, CORNER);
    ctx.lineTo(12, BOTTOM);
    ctx.lineTo(-2, 0);
    ctx.lineTo(-6, BOTTOM);
    ctx.lineTo(p + CORNER, BOTTOM);
    ctx.arcTo(p, BOTTOM, p, BOTTOM - CORNER, CORNER);
    ctx.lineTo(p, f + CORNER);
    ctx.arcTo(p, f, p + CORNER, f, CORNER);
    ctx.closePath();
    ctx.fillStyle = '#ffffff';
    ctx.fill();
    ctx.strokeStyle = '#d8d0c0';
    ctx.lineWidth = 3;
    ctx.lineJoin = 'round';
    ctx.stroke();

    ready = drawPicture(ctx, -pw / 2, f + 10, pw, ph);

    ctx.save();
    ctx.translate(0, -40 - ch / 2);
    ctx.scale(s, s);
    ctx.font = `600 25px ${bodyFont}`;
    ctx.fillStyle = hexColor(CAPTION_FILL);
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(caption, 0, 0);
    ctx.restore();
  });

  if (!ready) {
    atlas.forget(entry);
    return null;
  }
  return { texture, ax: (2 - p) / width, ay: (2 - f) / height };
}

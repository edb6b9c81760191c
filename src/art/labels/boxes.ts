import { NineSliceSprite, type Texture } from 'pixi.js';
import { hexColor } from '../palette';
import type { LabelAtlas } from './LabelAtlas';
import { labels } from './labels';

const WHITE = 0xffffff;

/** A square rounded box that nine-slice sprites stretch: side 2·radius + stroke + 8. */
export function boxTexture(radius: number, stroke: number, strokeColour: number, fill = WHITE, atlas: LabelAtlas = labels()): Texture {
  const side = 2 * radius + stroke + 8;
  return atlas.get(
    `box|${radius}|${stroke}|${strokeColour}|${fill}`,
    side,
    side,
    (ctx) => {
      ctx.beginPath();
      ctx.roundRect(stroke / 2, stroke / 2, side - stroke, side - stroke, radius);
      ctx.fillStyle = hexColor(fill);
      ctx.fill();
      if (stroke > 0) {
        ctx.lineWidth = stroke;
        ctx.strokeStyle = hexColor(strokeColour);
        ctx.stroke();
      }
    },
    true,
  );
}

/** The 16 × 13 tail of a speech bubble. */
export function tailTexture(fill = WHITE, atlas: LabelAtlas = labels()): Texture {
  return atlas.get(
    `tail|${fill}`,
    16,
    13,
    (ctx) => {
      ctx.beginPath();
      ctx.moveTo(0, 0);
      ctx.lineTo(16, 0);
      ctx.lineTo(8, 13);
      ctx.closePath();
      ctx.fillStyle = hexColor(fill);
      ctx.fill();
    },
    true,
  );
}

/**
 * Fits a nine-slice box so that its stroke lies centred on the edge of the
 * rectangle (x, y, w, h); the slices never exceed half the smaller side.
 */
export function fitNineSlice(
  sprite: NineSliceSprite,
  x: number,
  y: number,
  w: number,
  h: number,
  radius: number,
  stroke: number,
  strokeColour: number,
  fill = WHITE,
  atlas: LabelAtlas = labels(),
): NineSliceSprite {
  const half = stroke / 2;
  const outerW = Math.max(1, w + stroke);
  const outerH = Math.max(1, h + stroke);
  const slice = Math.max(1, Math.min(Math.ceil(radius + half + 1), Math.floor(Math.min(outerW, outerH) / 2)));
  sprite.texture = boxTexture(radius, stroke, strokeColour, fill, atlas);
  sprite.leftWidth = slice;
  sprite.topHeight = slice;
  sprite.rightWidth = slice;
  sprite.bottomHeight = slice;
  sprite.position.set(x - half, y - half);
  sprite.width = outerW;
  sprite.height = outerH;
  return sprite;
}

/** A rounded box sprite over the rectangle (x, y, w, h). */
export function nineSliceBox(
  x: number,
  y: number,
  w: number,
  h: number,
  radius: number,
  stroke: number,
  strokeColour: number,
  fill = WHITE,
  atlas: LabelAtlas = labels(),
): NineSliceSprite {
  const sprite = new NineSliceSprite({ texture: boxTexture(radius, stroke, strokeColour, fill, atlas) });
  return fitNineSlice(sprite, x, y, w, h, radius, stroke, strokeColour, fill, atlas);
}

import type { ArtBaker } from '../../art';

/** A face to draw: hair or headwear, shirt colour and mood. */
export interface PortraitLook {
  head: string;
  shirt: number;
  mood?: string;
}

const MOST_TRIES = 120;

/**
 * A round portrait of `size` CSS pixels on a disc of the card's tint: the
 * head is drawn in as soon as the baker has it (no 2D context: an empty disc).
 */
export function portrait(art: ArtBaker, look: PortraitLook | null, size: number, tint: string): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  const ratio = Math.min(2, globalThis.devicePixelRatio || 1);
  canvas.width = Math.round(size * ratio);
  canvas.height = Math.round(size * ratio);
  canvas.setAttribute('style', `flex:none;width:${size}px;height:${size}px;border-radius:50%;background:${tint}22`);
  const ctx = canvas.getContext('2d');
  if (!ctx || !look) return canvas;
  const px = canvas.width;
  let tries = 0;
  const draw = () => {
    if (canvas.width === 0) return;
    ctx.save();
    ctx.beginPath();
    ctx.arc(px / 2, px / 2, px / 2, 0, Math.PI * 2);
    ctx.clip();
    const drawn = art.drawTo(ctx, art.head(look.head, look.shirt, look.mood ?? 'happy'), -0.08 * px, -0.12 * px, 1.16 * px, (1.16 * px * 130) / 150);
    ctx.restore();
    if (!drawn && ++tries < MOST_TRIES) requestAnimationFrame(draw);
  };
  draw();
  return canvas;
}

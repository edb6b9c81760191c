// Every avatar is painted on one scratch canvas and kept as its encoded
// picture, so a tab with thousands of faces holds one canvas, not one each.
// Alike faces (same head, ring and size) share one picture.

import { sizeCanvas } from './canvasBudget';

let scratch: HTMLCanvasElement | null = null;
const pictures = new Map<string, string>();

/** The picture `paint` draws on a square of `size` CSS pixels, as an image address, painted once per key. */
export function avatarPicture(key: string, size: number, paint: (ctx: CanvasRenderingContext2D) => void): string {
  const known = pictures.get(key);
  if (known) return known;
  scratch ??= document.createElement('canvas');
  // Sizing the canvas clears it.
  const ctx = sizeCanvas(scratch, size, size);
  paint(ctx);
  const picture = scratch.toDataURL();
  pictures.set(key, picture);
  return picture;
}

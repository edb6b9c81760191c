/**
 * Premultiplies RGBA pixels by their alpha in place, to the bit as WebGL's
 * premultiplying upload does it (a float scale of alpha / 255, truncated):
 * a software renderer's own premultiplying path costs more than this loop.
 */
export function premultiply(pixels: Uint8ClampedArray): void {
  for (let at = 0; at < pixels.length; at += 4) {
    const alpha = pixels[at + 3];
    if (alpha === 255) continue;
    const scale = Math.fround(alpha / 255);
    pixels[at] = Math.fround(pixels[at] * scale) | 0;
    pixels[at + 1] = Math.fround(pixels[at + 1] * scale) | 0;
    pixels[at + 2] = Math.fround(pixels[at + 2] * scale) | 0;
  }
}

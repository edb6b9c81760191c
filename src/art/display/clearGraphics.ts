import type { Graphics } from 'pixi.js';

/** Clears a Graphics only when it holds drawing instructions, sparing the rebuild of an empty one. */
export function clearGraphics(graphics: Graphics): Graphics {
  if (graphics.context.instructions.length > 0) graphics.clear();
  return graphics;
}

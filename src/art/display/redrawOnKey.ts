import type { Graphics } from 'pixi.js';
import { clearGraphics } from './clearGraphics';

const drawnKeys = new WeakMap<Graphics, unknown>();

/** Redraws a Graphics only when its key changed; true when it redrew. */
export function redrawOnKey(graphics: Graphics, key: unknown, draw: (graphics: Graphics) => void): boolean {
  if (drawnKeys.has(graphics) && drawnKeys.get(graphics) === key) return false;
  drawnKeys.set(graphics, key);
  clearGraphics(graphics);
  draw(graphics);
  return true;
}

/** Makes the next `redrawOnKey` of the Graphics draw whatever its key. */
export function forgetRedrawKey(graphics: Graphics): void {
  drawnKeys.delete(graphics);
}

import { Container } from 'pixi.js';
import { renderTexts } from './renderTexts';

/**
 * A late callback that moves an object already destroyed would throw inside
 * the renderer's position record; such a write is dropped instead, and the
 * first one per axis is logged with its stack so the caller can be found.
 */
export function guardDestroyedPositions(proto: object = Container.prototype, warn = console.warn): void {
  for (const axis of ['x', 'y'] as const) {
    const descriptor = Object.getOwnPropertyDescriptor(proto, axis);
    const { get, set } = descriptor ?? {};
    if (!descriptor || !get || !set) continue;
    let warned = false;
    Object.defineProperty(proto, axis, {
      ...descriptor,
      set(this: { _position?: unknown }, value: number) {
        if (this._position) {
          set.call(this, value);
          return;
        }
        if (warned) return;
        warned = true;
        warn(renderTexts.destroyedSet(axis), new Error().stack);
      },
    });
  }
}

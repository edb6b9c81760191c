import { inertContext } from './inertContext';

const GUARDED = Symbol.for('quenvale.canvasGuard');

type GetContext = HTMLCanvasElement['getContext'];
type GuardedPrototype = { getContext: GetContext; [GUARDED]?: true };

/** Frees memory when the browser refuses a canvas; boot points it at the baker's relief. */
let relief: (() => void) | null = null;

export function setCanvasRelief(hook: (() => void) | null): void {
  relief = hook;
}

/** Canvases marked strict (the baker's own) must get a real context or none at all. */
function isStrict(canvas: HTMLCanvasElement): boolean {
  return canvas.dataset?.strict === '1';
}

/**
 * Wraps the canvas's `getContext` once per page: a refused "2d" context asks
 * the relief hook to free memory and tries again; a second refusal gives a
 * strict canvas nothing and any other an inert context that draws nothing.
 */
export function installCanvasGuard(prototype: GuardedPrototype = HTMLCanvasElement.prototype): void {
  if (prototype[GUARDED]) return;
  prototype[GUARDED] = true;
  const original = prototype.getContext;
  prototype.getContext = function guardedGetContext(this: HTMLCanvasElement, ...args: unknown[]) {
    const ask = () => (original as (...a: unknown[]) => RenderingContext | null).apply(this, args);
    const context = ask();
    if (context || args[0] !== '2d') return context;
    try {
      relief?.();
    } catch {
      // Relief is a best effort; the second request below decides.
    }
    const retried = ask();
    if (retried) return retried;
    return isStrict(this) ? null : inertContext(this);
  } as GetContext;
}

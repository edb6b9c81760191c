import { inputFocused } from '../../ui';

/** After a text field loses focus the on-screen keyboard closes; the window settles this much later. */
export const KEYBOARD_SETTLE_MS = 250;
/** Two touch ends closer than this on the canvas are a double tap, which would zoom the page. */
export const DOUBLE_TAP_MS = 320;

/** The renderer's size, as the window resize rule reads and sets it. */
export interface ResizableRenderer {
  readonly resolution: number;
  readonly canvas: { readonly width: number; readonly height: number };
  resize(width: number, height: number): void;
}

/**
 * The renderer follows the window, except while the player types (the
 * on-screen keyboard resizes the window); when a text field loses focus a
 * resize follows once the keyboard is gone.
 */
export function followWindowSize(renderer: ResizableRenderer, target: Window = window): void {
  target.addEventListener('resize', () => {
    if (inputFocused()) return;
    const { innerWidth: width, innerHeight: height } = target;
    const { resolution, canvas } = renderer;
    if (canvas.width !== Math.round(width * resolution) || canvas.height !== Math.round(height * resolution)) {
      renderer.resize(width, height);
    }
  });
  target.document.addEventListener('focusout', () => {
    setTimeout(() => target.dispatchEvent(new Event('resize')), KEYBOARD_SETTLE_MS);
  });
}

/** The page never zooms or scrolls under the player's fingers: pinches, Ctrl + wheel and double taps on the canvas are cancelled. */
export function blockPageGestures(target: Window = window, now: () => number = () => performance.now()): void {
  const cancel = (event: Event) => event.preventDefault();
  const active = { passive: false };
  for (const type of ['gesturestart', 'gesturechange', 'gestureend']) target.addEventListener(type, cancel, active);
  target.addEventListener('wheel', (event) => event.ctrlKey && event.preventDefault(), active);
  target.addEventListener('touchmove', (event) => event.touches.length > 1 && event.preventDefault(), active);
  let lastTouchEnd = -Infinity;
  target.addEventListener(
    'touchend',
    (event) => {
      const at = now();
      const quick = at - lastTouchEnd < DOUBLE_TAP_MS;
      lastTouchEnd = at;
      if (quick && event.target instanceof HTMLCanvasElement && !inputFocused()) event.preventDefault();
    },
    active,
  );
}

/** Every pointer, key and form input counts toward the save signature, so a game that was touched is saved. */
export function countInputs(counter: { inputCount: number }, target: Window = window): void {
  const count = () => {
    counter.inputCount += 1;
  };
  for (const type of ['pointerdown', 'pointerup', 'keydown', 'input', 'change']) {
    target.addEventListener(type, count, { capture: true, passive: true });
  }
}

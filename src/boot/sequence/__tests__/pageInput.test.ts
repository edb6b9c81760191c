// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { blockPageGestures, countInputs, DOUBLE_TAP_MS, followWindowSize, KEYBOARD_SETTLE_MS } from '../pageInput';

afterEach(() => {
  vi.useRealTimers();
  document.body.replaceChildren();
});

function touchEnd(win: Window, target: EventTarget): Event {
  const event = new Event('touchend', { bubbles: true, cancelable: true });
  target.dispatchEvent(event);
  return event;
}

describe('blockPageGestures', () => {
  it('cancels a second tap on the canvas within 320 ms, but not while the player types, nor off the canvas', () => {
    const win = window;
    let at = 0;
    blockPageGestures(win, () => at);
    const canvas = win.document.createElement('canvas');
    const input = win.document.createElement('input');
    win.document.body.append(canvas, input);

    expect(touchEnd(win, canvas).defaultPrevented).toBe(false);
    at += DOUBLE_TAP_MS - 1;
    expect(touchEnd(win, canvas).defaultPrevented).toBe(true);
    at += DOUBLE_TAP_MS;
    expect(touchEnd(win, canvas).defaultPrevented).toBe(false);
    at += 100;
    expect(touchEnd(win, input).defaultPrevented).toBe(false);
    input.focus();
    at += 100;
    expect(touchEnd(win, canvas).defaultPrevented).toBe(false);
  });

  it('cancels pinches and Ctrl + wheel, and leaves a plain wheel alone', () => {
    const win = window;
    blockPageGestures(win);
    const fire = (event: Event) => (win.dispatchEvent(event), event.defaultPrevented);
    expect(fire(new Event('gesturestart', { cancelable: true }))).toBe(true);
    // happy-dom's wheel events take no modifier keys: the flag is set by hand.
    const wheel = (ctrlKey: boolean) => Object.assign(new Event('wheel', { cancelable: true }), { ctrlKey });
    expect(fire(wheel(true))).toBe(true);
    expect(fire(wheel(false))).toBe(false);
    const pinch = Object.assign(new Event('touchmove', { cancelable: true }), { touches: [{}, {}] });
    const swipe = Object.assign(new Event('touchmove', { cancelable: true }), { touches: [{}] });
    expect(fire(pinch)).toBe(true);
    expect(fire(swipe)).toBe(false);
  });
});

describe('followWindowSize', () => {
  /** A window of its own for each case, so no other case's timers resize it. */
  function windowOf(width: number, height: number): Window {
    return Object.assign(new EventTarget(), { innerWidth: width, innerHeight: height, document: new EventTarget() }) as unknown as Window;
  }

  function renderer(width: number, height: number, resolution = 1) {
    return { resolution, canvas: { width, height }, resize: vi.fn() };
  }

  it('resizes the renderer when the window has another size, not while the player types', () => {
    const win = windowOf(1280, 800);
    const sized = renderer(win.innerWidth * 2, win.innerHeight * 2, 2);
    followWindowSize(sized, win);
    win.dispatchEvent(new Event('resize'));
    expect(sized.resize).not.toHaveBeenCalled();

    sized.canvas.width += 10;
    const input = document.createElement('input');
    document.body.append(input);
    input.focus();
    win.dispatchEvent(new Event('resize'));
    expect(sized.resize).not.toHaveBeenCalled();
    input.blur();
    win.dispatchEvent(new Event('resize'));
    expect(sized.resize).toHaveBeenCalledWith(1280, 800);
  });

  it('looks at the size again 250 ms after a field loses focus, once the keyboard has gone', () => {
    vi.useFakeTimers();
    const win = windowOf(1280, 800);
    const stale = renderer(1, 1);
    followWindowSize(stale, win);
    win.document.dispatchEvent(new Event('focusout'));
    vi.advanceTimersByTime(KEYBOARD_SETTLE_MS - 1);
    expect(stale.resize).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(stale.resize).toHaveBeenCalledTimes(1);
  });
});

describe('countInputs', () => {
  it('counts pointers, keys and form input', () => {
    const win = window;
    const counter = { inputCount: 0 };
    countInputs(counter, win);
    for (const type of ['pointerdown', 'pointerup', 'keydown', 'input', 'change', 'mousemove']) {
      win.document.body.dispatchEvent(new Event(type, { bubbles: true }));
    }
    expect(counter.inputCount).toBe(5);
  });
});

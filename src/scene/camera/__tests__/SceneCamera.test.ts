import { describe, expect, it } from 'vitest';
import { MAX_Y, SceneCamera } from '../SceneCamera';

const REACH = 15000;

/** A camera for a window of the given size, as the scene sets it up. */
function cameraFor(width: number, height: number): SceneCamera {
  const camera = new SceneCamera(() => REACH);
  camera.scale = height / 1920;
  camera.viewW = width / camera.scale;
  camera.state.x = camera.state.target = 3000;
  return camera;
}

/** Presses at (x, y), moves by (dx, dy) screen px in n steps of 16 ms, releases. */
function drag(camera: SceneCamera, x: number, y: number, dx: number, dy: number, n = 10): void {
  let now = 1000;
  camera.press(x, y, now, 1280, false);
  for (let i = 1; i <= n; i++) camera.move(x + (dx * i) / n, y + (dy * i) / n, (now += 16));
  camera.release();
}

describe('SceneCamera taps', () => {
  it.each([
    ['the default window', 1280, 800],
    ['a tall window', 1080, 1920],
  ])('in %s an 11 px drag is a tap and a 13 px one is not', (_name, width, height) => {
    const camera = cameraFor(width, height);
    drag(camera, 600, 400, 11, 0);
    expect(camera.wasTap()).toBe(true);
    drag(camera, 600, 400, 0, -11);
    expect(camera.wasTap()).toBe(true);
    drag(camera, 600, 400, 13, 0);
    expect(camera.wasTap()).toBe(false);
  });
});

describe('SceneCamera drags', () => {
  it('moves the view against the drag and keeps flinging after the release', () => {
    const camera = cameraFor(1280, 800);
    drag(camera, 900, 400, -300, 0);
    expect(camera.state.target).toBeGreaterThan(3000 + 600);
    expect(camera.state.velocity).toBeGreaterThan(0);
    const before = camera.state.target;
    camera.fling(1 / 60);
    expect(camera.state.target).toBeGreaterThan(before);
    for (let i = 0; i < 600; i++) camera.fling(1 / 60);
    expect(camera.state.velocity).toBe(0);
  });

  it('locks a mostly vertical drag to the look-down, never past 0..158', () => {
    const camera = cameraFor(1280, 800);
    drag(camera, 600, 700, 40, -500);
    expect(camera.state.axis).toBe('y');
    expect(camera.state.target).toBe(3000);
    expect(camera.state.targetY).toBe(MAX_Y);
    drag(camera, 600, 100, 0, 600);
    expect(camera.state.targetY).toBe(0);
    for (let i = 0; i < 120; i++) camera.easeY(1 / 60);
    expect(camera.state.y).toBeCloseTo(0, 3);
  });

  it('ignores a touch at the window edge but not a mouse press', () => {
    const camera = cameraFor(1280, 800);
    expect(camera.press(10, 400, 0, 1280, true)).toBe(false);
    expect(camera.press(1270, 400, 0, 1280, true)).toBe(false);
    expect(camera.state.dragging).toBe(false);
    expect(camera.press(10, 400, 0, 1280, false)).toBe(true);
  });

  it('keeps the camera within the street and stops a fling at its end', () => {
    const camera = cameraFor(1280, 800);
    const farthest = REACH - camera.viewW + 200;
    camera.state.x = 99999;
    camera.state.target = -50;
    camera.clamp();
    expect(camera.state.x).toBe(farthest);
    expect(camera.state.target).toBe(0);
    camera.state.velocity = 5000;
    camera.state.target = farthest - 1;
    camera.fling(0.1);
    expect(camera.state.target).toBe(farthest);
    expect(camera.state.velocity).toBe(0);
  });

  it('focuses at once and glides by the target', () => {
    const camera = cameraFor(1280, 800);
    camera.focusOn(5000);
    expect(camera.state.x).toBeCloseTo(5000 - camera.viewW / 2);
    camera.glideTo(8000);
    expect(camera.state.x).toBeCloseTo(5000 - camera.viewW / 2);
    expect(camera.state.target).toBeCloseTo(8000 - camera.viewW / 2);
  });
});

// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { describe, expect, it, vi } from 'vitest';
import { guardDestroyedPositions } from '../guardDestroyedPositions';

describe('guardDestroyedPositions', () => {
  it('drops moves of a destroyed object, naming the first per axis, and moves the living as before', () => {
    class Guarded extends Container {}
    const proto = Object.create(Container.prototype);
    Object.setPrototypeOf(Guarded.prototype, proto);
    for (const axis of ['x', 'y']) Object.defineProperty(proto, axis, Object.getOwnPropertyDescriptor(Container.prototype, axis)!);
    const warn = vi.fn();
    guardDestroyedPositions(proto, warn);

    const living = new Guarded();
    living.x = 5;
    living.y = 7;
    expect([living.x, living.y]).toEqual([5, 7]);

    const gone = new Guarded();
    gone.destroy();
    expect(() => {
      gone.x = 1;
      gone.x = 2;
      gone.y = 3;
    }).not.toThrow();
    expect(warn.mock.calls.map(([text]) => text)).toEqual(['đặt x lên vật đã huỷ', 'đặt y lên vật đã huỷ']);
  });
});

// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ErrorReporter, OVERLAY_CHARS, OVERLAY_ID, stackText } from '../ErrorReporter';
import { installErrorHooks } from '../installErrorHooks';

function reporter() {
  const events: Array<[string, string]> = [];
  const logged: string[] = [];
  const errors = new ErrorReporter({
    trackException: (place, description) => events.push([place, description]),
    buildId: '0.1.8+abc',
    document,
    log: (place, error) => logged.push(`${place}:${error.message}`),
  });
  const overlay = () => document.getElementById(OVERLAY_ID);
  return { errors, events, logged, overlay };
}

function thrown(message: string, stack: string): Error {
  const error = new Error(message);
  error.stack = stack;
  return error;
}

beforeEach(() => {
  document.body.innerHTML = '';
});

describe('ErrorReporter', () => {
  it('shows and sends the same error once, and a different message at the same place again', () => {
    const { errors, events, logged, overlay } = reporter();
    errors.report('sim', new Error('hỏng'));
    errors.report('sim', new Error('hỏng'));
    errors.report('sim', 'khác');
    expect(events.map(([place]) => place)).toEqual(['sim', 'sim']);
    expect(logged).toEqual(['sim:hỏng', 'sim:hỏng', 'sim:khác']);
    expect(overlay()!.textContent!.split('\n')).toHaveLength(2);
    expect(overlay()!.textContent).toMatch(/^Lỗi sim \(0\.1\.8\+abc\): hỏng /);
  });

  it('keeps only the newest 900 characters of the overlay', () => {
    const { errors, overlay } = reporter();
    for (let i = 0; i < 40; i++) errors.report('js', new Error(`lỗi số ${i} ${'x'.repeat(40)}`));
    const text = overlay()!.textContent!;
    expect(text).toHaveLength(OVERLAY_CHARS);
    expect(text).toContain('lỗi số 39');
    expect(text).not.toContain('lỗi số 0 ');
  });

  it('quotes the game\'s own stack lines, without the web host\'s asset prefix', () => {
    const error = thrown(
      'x',
      [
        'Error: x',
        '    at step (https://quenvale.vn/play/assets/index-abc.js:1:2)',
        '    at native code',
        '    at tick (src/boot/loop/MainLoop.ts:10:3)',
        '    at a@b',
        '    at more (assets/x.js:1:1)',
      ].join('\n'),
    );
    expect(stackText(error, 3)).toBe('at step (index-abc.js:1:2) | at tick (src/boot/loop/MainLoop.ts:10:3) | at a@b');
    const { errors, events } = reporter();
    errors.report('vẽ', error);
    expect(events[0][1]).toBe('x @ at step (index-abc.js:1:2) | at tick (src/boot/loop/MainLoop.ts:10:3) | at a@b');
  });

  it('is removed by a click and comes back with the next error', () => {
    const { errors, overlay } = reporter();
    errors.report('js', new Error('một'));
    overlay()!.click();
    expect(overlay()).toBeNull();
    errors.report('js', new Error('hai'));
    expect(overlay()!.textContent).toMatch(/^Lỗi js \(0\.1\.8\+abc\): hai/);
  });
});

describe('installErrorHooks', () => {
  it('reports page errors and rejections, and only logs the opaque error of another origin', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const reported: Array<[string, unknown]> = [];
    const target = new EventTarget() as Window;
    installErrorHooks((where, error) => reported.push([where, error]), target);
    const boom = new Error('boom');
    target.dispatchEvent(Object.assign(new Event('error'), { error: boom, message: 'boom', lineno: 3 }));
    target.dispatchEvent(Object.assign(new Event('error'), { error: null, message: 'Script error.', lineno: 0 }));
    target.dispatchEvent(Object.assign(new Event('error'), { error: null, message: 'script error', lineno: 0 }));
    target.dispatchEvent(Object.assign(new Event('error'), { error: null, message: 'Script error.', lineno: 12 }));
    target.dispatchEvent(Object.assign(new Event('unhandledrejection'), { reason: 'nope' }));
    expect(reported).toEqual([
      ['js', boom],
      ['js', 'Script error.'],
      ['async', 'nope'],
    ]);
    expect(warn.mock.calls).toEqual([['lỗi mờ của trình duyệt (bỏ qua)'], ['lỗi mờ của trình duyệt (bỏ qua)']]);
  });
});

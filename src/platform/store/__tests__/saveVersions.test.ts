// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fieldDiff, valueKindName } from '../fieldDiff';
import { keepUnknownFields } from '../keepUnknownFields';
import { migrateSave, migrationSteps } from '../migrateSave';
import { showSyncReport } from '../showSyncReport';

describe('migrateSave', () => {
  it.each([
    ['a save without a version', {}, { ok: true, data: { v: 4 }, from: 3, steps: 1 }],
    ['a version-3 save', { v: 3, day: 2 }, { ok: true, data: { v: 4, day: 2 }, from: 3, steps: 1 }],
    ['a current save', { v: 4, day: 9 }, { ok: true, data: { v: 4, day: 9 }, from: 4, steps: 0 }],
    ['a newer save', { v: 5 }, { ok: false, reason: 'newer', from: 5 }],
    ['a version with no step', { v: 2 }, { ok: false, reason: 'unknown', from: 2 }],
    ['a fractional version', { v: 3.5 }, { ok: false, reason: 'unknown', from: 3.5 }],
    ['a text', 'hello', { ok: false, reason: 'broken', from: -1 }],
    ['null', null, { ok: false, reason: 'broken', from: -1 }],
    ['a number', 7, { ok: false, reason: 'broken', from: -1 }],
  ])('%s', (_case, loaded, expected) => {
    expect(migrateSave(loaded)).toEqual(expected);
  });

  it('leaves the loaded save untouched', () => {
    const loaded = { day: 3 };
    migrateSave(loaded);
    expect(loaded).toEqual({ day: 3 });
  });

  it.each([
    ['returns its input unchanged', (s: Record<string, unknown>) => s, 'bước v3 không tăng phiên bản'],
    ['drops the version', ({ v: _v, ...rest }: Record<string, unknown>) => rest, 'bước v3 không tăng phiên bản'],
    [
      'throws',
      () => {
        throw new Error('hỏng');
      },
      'hỏng',
    ],
  ])('calls a save broken when its step %s', (_case, step, error) => {
    expect(migrateSave({ v: 3 }, { ...migrationSteps, 3: step })).toEqual({ ok: false, reason: 'broken', from: 3, error });
  });
});

describe('keepUnknownFields', () => {
  it('carries members only the loaded save has, never overwriting the fresh save', () => {
    const kept = keepUnknownFields({ v: 4, coins: 1, newerField: { a: 1 }, toString: 'x' }, { v: 4, coins: 99 });
    expect(kept).toEqual({ v: 4, coins: 99, newerField: { a: 1 } });
  });

  it('gives the fresh save itself without a loaded one', () => {
    const fresh = { v: 4 };
    expect(keepUnknownFields(null, fresh)).toBe(fresh);
  });
});

describe('fieldDiff', () => {
  it('compares members by the kind of their values, in code-unit order', () => {
    expect(fieldDiff({ a: 1, c: null, B: [], d: true }, { a: 'x', b: null, c: 5, B: {} })).toEqual([
      { field: 'B', old: 'danh sách', now: 'đối tượng', status: 'đổi kiểu' },
      { field: 'a', old: 'số', now: 'chữ', status: 'đổi kiểu' },
      { field: 'b', old: null, now: 'trống', status: 'thêm' },
      { field: 'c', old: 'trống', now: 'số', status: 'giữ' },
      { field: 'd', old: 'đúng/sai', now: null, status: 'bỏ' },
    ]);
  });

  it.each([
    [undefined, 'trống'],
    [[1], 'danh sách'],
    [0, 'số'],
    ['', 'chữ'],
    [false, 'đúng/sai'],
    [new Map(), 'đối tượng'],
  ])('names %o %s', (value, name) => {
    expect(valueKindName(value)).toBe(name);
  });
});

describe('showSyncReport', () => {
  afterEach(() => {
    vi.useRealTimers();
    document.body.innerHTML = '';
  });

  const dots = () => [...document.querySelectorAll('#sync-steps > div')].map((d) => (d as HTMLElement).textContent || '·');
  const shown = (id: string) => (document.getElementById(id) as HTMLElement).style.display !== 'none';

  it('ticks the steps, warns on a failed check, writes and closes on "Vào game"', async () => {
    vi.useFakeTimers();
    const commit = vi.fn(async () => true);
    let done = false;
    void showSyncReport({ checks: [{ ok: true }, { ok: false }], commit }).then(() => (done = true));
    const layer = document.getElementById('sync-report')!;
    expect(layer.style.zIndex).toBe('3600');
    expect([...document.querySelectorAll('#sync-steps > div')].map((d) => d.getAttribute('title'))).toEqual([
      'Tải',
      'Kiểm tra',
      'Đối chiếu',
      'Sửa lỗi',
      'Xong',
    ]);
    expect(document.querySelector('#sync-report div')!.textContent).toContain('Cập nhật dữ liệu');
    await vi.advanceTimersByTimeAsync(380 * 2);
    expect(dots()).toEqual(['✓', '✓', '·', '·', '·']);
    await vi.advanceTimersByTimeAsync(380 * 2);
    expect(dots()).toEqual(['✓', '✓', '!', '✓', '·']);
    expect(commit).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(380);
    expect(commit).toHaveBeenCalledOnce();
    expect(dots()).toEqual(['✓', '✓', '!', '✓', '✓']);
    const go = document.getElementById('sync-go') as HTMLButtonElement;
    expect([go.textContent, shown('sync-go'), shown('sync-skip')]).toEqual(['Vào game', true, false]);
    go.click();
    await vi.advanceTimersByTimeAsync(0);
    expect(done).toBe(true);
    expect(document.getElementById('sync-report')).toBeNull();
  });

  it('offers "Thử lại" after a failed write, and "Vào game" beside it from the second failure', async () => {
    vi.useFakeTimers();
    const commit = vi.fn(async () => {
      if (commit.mock.calls.length === 1) throw new Error('full');
      return false;
    });
    let done = false;
    void showSyncReport({ checks: [], commit }).then(() => (done = true));
    await vi.advanceTimersByTimeAsync(380 * 5);
    const go = document.getElementById('sync-go') as HTMLButtonElement;
    expect([dots()[4], go.textContent, shown('sync-skip')]).toEqual(['✗', 'Thử lại', false]);
    go.click();
    expect([shown('sync-go'), shown('sync-skip')]).toEqual([false, false]);
    await vi.advanceTimersByTimeAsync(380);
    expect(commit).toHaveBeenCalledTimes(2);
    expect([go.textContent, shown('sync-go'), shown('sync-skip')]).toEqual(['Thử lại', true, true]);
    (document.getElementById('sync-skip') as HTMLButtonElement).click();
    await vi.advanceTimersByTimeAsync(0);
    expect(done).toBe(true);
  });
});

// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { initRenderer, withDrawnKinds } from '../../render';
import { loadFonts } from '../loadFonts';
import { startEarly } from '../startEarly';

vi.mock('../../render', () => ({ initRenderer: vi.fn(), withDrawnKinds: vi.fn((app: unknown) => app) }));
vi.mock('../loadFonts', () => ({ loadFonts: vi.fn() }));

afterEach(() => {
  vi.clearAllMocks();
});

describe('startEarly', () => {
  it('starts the renderer and the fonts at once and hands over what they come to, the renderer once its pipes are checked', async () => {
    const app = {};
    vi.mocked(initRenderer).mockResolvedValue(app as never);
    vi.mocked(loadFonts).mockResolvedValue();
    const early = startEarly();
    expect(initRenderer).toHaveBeenCalledTimes(1);
    expect(loadFonts).toHaveBeenCalledTimes(1);
    expect(await early.app).toBe(app);
    expect(withDrawnKinds).toHaveBeenCalledWith(app);
    await expect(early.fonts).resolves.toBeUndefined();
  });

  it('leaves a failure for the boot to meet, with nothing reported as unhandled before it looks', async () => {
    const unhandled = vi.fn();
    process.on('unhandledRejection', unhandled);
    try {
      vi.mocked(initRenderer).mockRejectedValue(new Error('no webgl'));
      vi.mocked(loadFonts).mockRejectedValue(new Error('no fonts'));
      const early = startEarly();
      await new Promise((resolve) => setTimeout(resolve, 20));
      expect(unhandled).not.toHaveBeenCalled();
      await expect(early.app).rejects.toThrow('no webgl');
      await expect(early.fonts).rejects.toThrow('no fonts');
    } finally {
      process.off('unhandledRejection', unhandled);
    }
  });
});

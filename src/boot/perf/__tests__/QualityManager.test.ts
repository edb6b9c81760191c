import { describe, expect, it } from 'vitest';
import { PERF_KEY, QualityManager } from '../QualityManager';
import { desktopProfile, governorEnv, memoryStorage } from './perfFixtures';

function governor(profile = desktopProfile(), stored: Record<string, string> = {}) {
  const storage = memoryStorage(stored);
  const { env, clock } = governorEnv(profile, storage);
  const manager = new QualityManager(null, env);
  const changes: string[] = [];
  manager.onChange((_knobs, reason) => changes.push(reason));
  return { manager, clock, storage, changes };
}

describe('QualityManager', () => {
  it.each([
    [1920, 1080, 1.2],
    [2560, 1440, 1],
    [800, 600, 1.5],
  ])('renders a %i×%i window at tier 2 and device ratio 2 at resolution %f', (w, h, res) => {
    const { manager } = governor(desktopProfile({ maxTier: 2 }));
    expect(manager.tier).toBe(2);
    expect(manager.renderResFor(w, h)).toBe(res);
  });

  it.each([
    ['a fast desktop', desktopProfile()],
    ['a software renderer', desktopProfile({ maxTier: 1, gpu: 'llvmpipe' })],
    ['a phone in the shell', desktopProfile({ platform: 'android', app: true, maxTier: 2 })],
  ])('runs battery mode at tier 0 and 30 fps on %s', (_name, profile) => {
    const { manager } = governor(profile, { [PERF_KEY]: JSON.stringify({ mode: 'battery', tier: 3 }) });
    expect(manager.tier).toBe(0);
    expect(manager.knobs.maxFps).toBe(30);
  });

  it('steps down one tier after two 30 fps samples 4 s after the last change', () => {
    const { manager, clock, changes } = governor();
    clock.now = 4_000;
    manager.sample(30, 30, clock.now);
    expect(manager.tier).toBe(3);
    clock.now = 5_000;
    manager.sample(30, 30, clock.now);
    expect(manager.tier).toBe(2);
    expect(changes).toEqual(['FPS 30 (1%↓ 30)']);
    clock.now = 6_000;
    manager.sample(30, 30, clock.now);
    expect(manager.tier).toBe(2);
    expect(manager.log.at(-1)).toBe('09:05 → Cao (FPS 30 (1%↓ 30))');
  });

  it('waits 3 s after a change before stepping down', () => {
    const { manager } = governor();
    manager.sample(20, 10, 1_000);
    manager.sample(20, 10, 2_000);
    expect(manager.tier).toBe(3);
  });

  it('trims only the crowd at a second out-of-memory report within 2 s', () => {
    const { manager, clock, changes } = governor();
    clock.now = 10_000;
    manager.starved();
    expect([manager.tier, manager.ceiling, manager.knobs.crowd]).toEqual([2, 2, 0.85]);
    clock.now = 11_500;
    manager.starved();
    expect(manager.tier).toBe(2);
    expect(manager.knobs.crowd).toBeCloseTo(0.65);
    expect(changes).toEqual(['hết bộ nhớ hình: bớt người', 'hết bộ nhớ hình', 'hết bộ nhớ hình: bớt người']);
  });

  it('climbs after 30 calm samples and 30 s, and a quick fall after a climb lowers the ceiling', () => {
    const { manager } = governor(desktopProfile(), { [PERF_KEY]: JSON.stringify({ mode: 'auto', tier: 1 }) });
    expect(manager.tier).toBe(1);
    for (let s = 1; s <= 30; s++) manager.sample(60, 58, 10_000 + s * 1_000);
    expect(manager.tier).toBe(2);
    manager.sample(20, 20, 45_000);
    manager.sample(20, 20, 46_000);
    expect([manager.tier, manager.ceiling]).toEqual([1, 1]);
  });

  it('starts at the stored automatic tier within the device limit, and stores each change', () => {
    const { manager, storage, clock } = governor(desktopProfile({ maxTier: 1 }), {
      [PERF_KEY]: JSON.stringify({ mode: 'nonsense', tier: 3, other: 'kept' }),
    });
    expect([manager.mode, manager.tier]).toEqual(['auto', 1]);
    clock.now = 5_000;
    manager.starved();
    expect(JSON.parse(storage.map.get(PERF_KEY)!)).toEqual({ mode: 'auto', tier: 0, other: 'kept' });
  });

  it('cycles the modes and sums itself up', () => {
    const { manager, changes } = governor(desktopProfile({ maxTier: 2 }));
    expect([manager.cycleMode(), manager.tier]).toEqual(['pretty', 3]);
    expect(manager.knobs.renderRes).toBe(2);
    expect([manager.cycleMode(), manager.tier, manager.knobs.maxFps]).toEqual(['smooth', 1, 60]);
    expect([manager.cycleMode(), manager.tier]).toEqual(['battery', 0]);
    expect([manager.cycleMode(), manager.tier]).toEqual(['auto', 2]);
    expect(changes).toEqual(['chế độ Đẹp', 'chế độ Mượt', 'chế độ Tiết kiệm pin', 'chế độ Tự động']);
    expect(manager.summary().split('\n')[0]).toBe(
      'Đồ hoạ: Tự động · bậc Cao (trần Cao) · vẽ@1.5 nướng@1.25 người×0.85 hiệu ứng 0.85 · 60fps · hình ≤380MB',
    );
    expect(manager.summary().split('\n')[1]).toBe('  09:05 mở game: máy desktop DPR 2 · 8GB → bậc Cao');
  });
});

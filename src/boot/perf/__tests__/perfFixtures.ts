import type { StorageSource } from '../../../platform/pageStorage';
import type { DeviceProfile } from '../deviceProfile';
import type { GovernorEnv } from '../QualityManager';

/** A storage over a plain map, as a page's local storage behaves. */
export function memoryStorage(entries: Record<string, string> = {}): StorageSource & { map: Map<string, string> } {
  const map = new Map(Object.entries(entries));
  const storage = {
    getItem: (key: string) => map.get(key) ?? null,
    setItem: (key: string, value: string) => void map.set(key, value),
    removeItem: (key: string) => void map.delete(key),
  } as Storage;
  return Object.assign(() => storage, { map });
}

/** A storage that throws on every access (a private mode, a blocked page). */
export const brokenStorage: StorageSource = () => {
  throw new Error('storage blocked');
};

export function desktopProfile(overrides: Partial<DeviceProfile> = {}): DeviceProfile {
  return { platform: 'desktop', dpr: 2, memGB: 8, cores: 8, gpu: 'ANGLE (Intel)', app: false, maxTier: 3, ...overrides };
}

/** A governor environment on a clock the test moves by hand. */
export function governorEnv(profile: DeviceProfile, storage: StorageSource = memoryStorage()) {
  const clock = { now: 0 };
  const env: GovernorEnv = {
    profile,
    storage,
    now: () => clock.now,
    date: () => new Date(2026, 0, 1, 9, 5),
  };
  return { env, clock };
}

// The web edition's update flow: the service worker registered, a newer
// build looked for at start and whenever the page comes back, announced by
// the banner, and on the player's word (or at once for a mandatory build)
// the game saved, the waiting worker switched in and the page reloaded.

import { buildStamp, fetchRemoteConfig, isMandatoryUpdate, onRemoteConfig } from '../online';
import { BUILD_ID, makerHost } from '../site';
import type { UpdateStatus } from '../updates';

/**
 * What the flow uses of the update offer it shares with the desktop bundle
 * driver. The offer starts the flow, so the flow reaches it only through these.
 */
export interface UpdateControls {
  setApplyAction(action: () => Promise<void>): void;
  applyUpdate(): Promise<void>;
  showBanner(): void;
  /** Says on the banner that this build is applied without waiting for the player. */
  showMandatory(): void;
  setStatus(status: UpdateStatus): void;
  runSaveHook(): Promise<void>;
  /** Marks an update as started, says so and saves; false, saving nothing, when one runs already. */
  beginUpdate(): Promise<boolean>;
  updating(): boolean;
}

export const fallbackAfterMs = 5000;
export const versionCheckGapMs = 600_000;
export const mandatoryAfterMs = 2500;

interface LatestBuild {
  build: string | null;
  mandatory: boolean;
}

async function dropWorkersAndCaches(): Promise<void> {
  const registrations = await navigator.serviceWorker.getRegistrations().catch(() => []);
  await Promise.all(registrations.map((registration) => registration.unregister().catch(() => false)));
  const storage = (globalThis as { caches?: CacheStorage }).caches;
  const names = (await storage?.keys().catch(() => [])) ?? [];
  await Promise.all(names.map((name) => storage!.delete(name).catch(() => false)));
}

/** A newer build than this one: a different id, unless both carry stamps and the latest's is not later. */
function isNewer(latest: string): boolean {
  if (latest === BUILD_ID) return false;
  const theirs = buildStamp(latest);
  const mine = buildStamp(BUILD_ID);
  return !(theirs !== '' && mine !== '' && theirs <= mine);
}

export function startBrowserFlow(controls: UpdateControls): void {
  const container = navigator.serviceWorker;
  let reloading = false;
  let offered = false;
  let lastVersionAt = 0;
  let checking = false;
  let registration: ServiceWorkerRegistration | null = null;
  const onMakerHost = makerHost !== '' && location.hostname === makerHost;

  const reloadOnce = () => {
    if (reloading) return;
    reloading = true;
    void controls.runSaveHook().finally(() => location.reload());
  };

  container.addEventListener('controllerchange', () => {
    if (controls.updating()) reloadOnce();
  });
  container
    .register('/sw.js', { scope: '/', updateViaCache: 'none' })
    .then((registered) => (registration = registered))
    .catch(() => {});

  controls.setApplyAction(async () => {
    if (!(await controls.beginUpdate())) return;
    setTimeout(() => {
      if (!reloading) void dropWorkersAndCaches().finally(reloadOnce);
    }, fallbackAfterMs);
    if (!registration) return;
    await registration.update().catch(() => {});
    if (registration.waiting) registration.waiting.postMessage('skip-waiting');
    else reloadOnce();
  });

  async function latestBuild(): Promise<LatestBuild | null> {
    if (onMakerHost) {
      const config = await fetchRemoteConfig();
      return { build: config.stable?.build ?? null, mandatory: isMandatoryUpdate(config) };
    }
    if (Date.now() - lastVersionAt < versionCheckGapMs) return null;
    lastVersionAt = Date.now();
    const response = await fetch(`/version.json?t=${Date.now()}`, { cache: 'no-store' });
    const record = response.ok ? ((await response.json()) as { build?: unknown }) : null;
    return { build: typeof record?.build === 'string' ? record.build : null, mandatory: false };
  }

  async function check(): Promise<void> {
    // The check's own configuration fetch tells the listeners too: one check at a time.
    if (reloading || controls.updating() || checking) return;
    checking = true;
    try {
      const latest = await latestBuild();
      if (latest === null) return;
      if (!latest.build) {
        if (!offered) controls.setStatus('offline');
        return;
      }
      if (!isNewer(latest.build)) {
        controls.setStatus('latest');
        return;
      }
      await controls.runSaveHook();
      if (!offered) {
        offered = true;
        controls.setStatus('available');
        controls.showBanner();
        registration?.update().catch(() => {});
      }
      if (latest.mandatory) {
        controls.showMandatory();
        setTimeout(() => void controls.applyUpdate(), mandatoryAfterMs);
      }
    } catch {
      if (!offered) controls.setStatus('offline');
    } finally {
      checking = false;
    }
  }

  void check();
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') void check();
  });
  if (onMakerHost) onRemoteConfig(() => void check());
}

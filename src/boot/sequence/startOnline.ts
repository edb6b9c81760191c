import {
  registerPlayer,
  setAnalyticsUser,
  startRemoteConfig,
  watchBulletins,
  watchCatalog,
  watchDevState,
} from '../../platform/online';
import { readJson } from '../../platform/pageStorage';
import { saveKey } from '../../platform/store';
import { checkInstallerUpdate, showUpdatedNote, startOta } from '../../platform/updates';
import { watchPush } from '../../platform/push';

export const INSTALLER_CHECK_AFTER_MS = 6_000;
export const PUSH_WATCH_AFTER_MS = 3_000;
export const REGISTER_AFTER_MS = 1_500;

/** The player's name in the stored save, or "" before the first save. */
export function savedPlayerName(): string {
  const save = readJson(saveKey) as { name?: unknown } | null;
  return typeof save?.name === 'string' ? save.name : '';
}

/** Before the title: the installer check a little later, and this device's state and the catalog kept current. */
export function watchOnlineState(): void {
  setTimeout(() => void checkInstallerUpdate(), INSTALLER_CHECK_AFTER_MS);
  watchDevState();
  watchCatalog();
}

/** The notification watch, a little after start; never behind the install gate. */
export function watchPushLater(gateMode: boolean): void {
  if (!gateMode) setTimeout(() => void watchPush(), PUSH_WATCH_AFTER_MS);
}

/**
 * After the title: the configuration, bundle updates, the new build's note
 * and bulletins; push a little later (never behind the install gate); the
 * player registers shortly after start and again whenever the network returns.
 */
export function startOnline(gateMode: boolean, target: Window = window): void {
  startRemoteConfig();
  startOta();
  showUpdatedNote();
  watchBulletins();
  watchPushLater(gateMode);
  setAnalyticsUser();
  const register = () => void registerPlayer(savedPlayerName());
  setTimeout(register, REGISTER_AFTER_MS);
  target.addEventListener('online', register);
}

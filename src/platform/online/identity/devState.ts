// State the server keeps for this one device: a pause, gifts and flags. The
// configuration's `targets` name the devices that have some, by a salted hash
// of their id and the state's revision, so the page fetches it only when its
// revision changed.

import { cyrb53 } from '../../../shared';
import { deviceId } from '../../device';
import { readJson, writeJson } from '../../pageStorage';
import { makerFetch } from '../apiBase';
import { callEach } from '../callEach';
import { cachedRemoteConfig } from '../remoteConfig/cachedRemoteConfig';
import { onRemoteConfig } from '../remoteConfig/fetchRemoteConfig';
import type { Gift, RemoteConfig, Suspend } from '../remoteConfig/RemoteConfig';
import { devStateKey } from '../storageKeys';

export interface DevState {
  suspend: Suspend | null;
  gifts: Gift[];
  flags: unknown[];
  rev: number;
}

type DevStateListener = (state: DevState) => void;

/** The salt the server also puts before a device id to make its `targets` entries. */
const deviceHashSalt = 'lurm-fig:';

const defaults = (): DevState => ({ suspend: null, gifts: [], flags: [], rev: 0 });

function withDefaults(value: unknown): DevState {
  return value && typeof value === 'object' && !Array.isArray(value) ? { ...defaults(), ...value } : defaults();
}

let current: DevState = withDefaults(readJson(devStateKey));
let hash: string | null = null;
let checking = false;
const listeners: DevStateListener[] = [];

/** This device's hash in `targets`, made once per page life. */
export function deviceHash(): string {
  hash ??= cyrb53(deviceHashSalt + deviceId());
  return hash;
}

/** The current state. */
export const devState = (): DevState => current;

/** Adds a listener of every new state; there is no removal. */
export function onDevState(listener: DevStateListener): void {
  listeners.push(listener);
}

function replace(state: DevState): void {
  current = state;
  writeJson(devStateKey, state);
  callEach(listeners, state, 'trạng thái máy');
}

async function fetchState(): Promise<void> {
  checking = true;
  try {
    const response = await makerFetch(`/api/me/state?d=${encodeURIComponent(deviceId())}`, { cache: 'no-store' });
    if (response.ok) replace(withDefaults(await response.json()));
  } catch {
    // The revision stays as it was, so the next record with this target tries again.
  } finally {
    checking = false;
  }
}

/** Follows a configuration's `targets` for this device. */
export async function checkDevState(config: RemoteConfig): Promise<void> {
  if (!Array.isArray(config.targets) || checking) return;
  const prefix = `${deviceHash()}:`;
  const entry = config.targets.find((target) => typeof target === 'string' && target.startsWith(prefix));
  if (entry === undefined) {
    if (current.rev !== 0) replace(defaults());
    return;
  }
  if (Number(entry.slice(prefix.length)) !== current.rev) await fetchState();
}

/** Checks the cached configuration now and every fresh one; called once by the start-up. */
export function watchDevState(): void {
  void checkDevState(cachedRemoteConfig());
  onRemoteConfig((config) => void checkDevState(config));
}

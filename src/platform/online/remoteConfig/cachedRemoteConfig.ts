import { readJson } from '../../pageStorage';
import { remoteKey } from '../storageKeys';
import { defaultRemoteConfig } from './defaultRemoteConfig';
import type { RemoteConfig } from './RemoteConfig';

/** The record a value holds when it is one at all: a JSON object. */
export function asRecord(value: unknown): RemoteConfig | null {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as RemoteConfig) : null;
}

/** The last fetched record, or the built-in one when none is stored or it cannot be read. */
export function cachedRemoteConfig(): RemoteConfig {
  return asRecord(readJson(remoteKey)) ?? defaultRemoteConfig();
}

import { readStoredNumber } from '../../pageStorage';
import { whenIdle } from '../../store';
import { detectModel } from '../identity/detectModel';
import { onWorkerMessage, takeMailboxEntry } from '../notices/mailbox';
import { remoteAtKey } from '../storageKeys';
import { fetchRemoteConfig } from './fetchRemoteConfig';

/** A cache older than this is refreshed at start even within the 6 hours. */
export const staleAtStartMs = 20 * 60_000;
const idleLimitMs = 4000;
const noIdleDelayMs = 1500;

const cacheOlderThan = (ms: number): boolean => Date.now() - readStoredNumber(remoteAtKey) > ms;

/** Starts keeping the configuration current; called once by the start-up. */
export function startRemoteConfig(): void {
  void detectModel();
  whenIdle(() => void fetchRemoteConfig(cacheOlderThan(staleAtStartMs)), idleLimitMs, noIdleDelayMs);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') void fetchRemoteConfig();
  });
  window.addEventListener('online', () => void fetchRemoteConfig());
  onWorkerMessage('qnvl-check', () => void fetchRemoteConfig(true));
  // A push that arrived while the page was closed asks for a fresh record.
  takeMailboxEntry('/__check')
    .then((text) => {
      if (text !== null && Number(text) > readStoredNumber(remoteAtKey)) void fetchRemoteConfig(true);
    })
    .catch(() => {});
}

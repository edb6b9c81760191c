// The page's single-window lock and the card shown when another window plays.

import { sessionStorageSource } from '../../platform/pageStorage';
import { CHANNEL_NAME, PlayLock } from './PlayLock';
import { showElsewhere as showElsewhereCard } from './showElsewhere';

export { PlayLock, LOCK_NAME, CHANNEL_NAME, STEAL_KEY, LOCK_WAIT_MS, TAKEOVER_WAIT_MS, type LockEnv } from './PlayLock';
export { ELSEWHERE_ID, ELSEWHERE_GO_ID } from './showElsewhere';
export { lockTexts } from './lockTexts';

let pageLock: PlayLock | null = null;

function lock(): PlayLock {
  pageLock ??= new PlayLock({
    locks: navigator.locks ?? null,
    channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel(CHANNEL_NAME) : null,
    session: sessionStorageSource,
    reload: () => location.reload(),
  });
  return pageLock;
}

export const onYield = (hook: () => Promise<void>) => lock().onYield(hook);
export const onLockLost = (hook: () => void) => lock().onLockLost(hook);
export const acquirePlayLock = () => lock().acquirePlayLock();
export const takeOverWindow = () => lock().takeOverWindow();
export const showElsewhere = (moved: boolean) => showElsewhereCard(moved, takeOverWindow);

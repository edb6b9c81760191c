import { closeStore, startStore, whenIdle } from '../../platform/store';
import { acquirePlayLock, onLockLost, onYield, showElsewhere } from '../lock';
import type { BootState } from './BootState';

/** The store opens in idle time after the first frame, at most this late. */
export const STORE_START_IDLE_MS = 1_500;

/**
 * One window per browser profile plays: a window asked to give the game away
 * saves and closes its store first; one that lost it stops and says where
 * the game went. True when this window plays.
 */
export async function takePlayLock(
  state: Pick<BootState, 'lockLost'>,
  save: () => void,
  ticker: { stop(): void },
): Promise<boolean> {
  onYield(async () => {
    save();
    await closeStore();
  });
  onLockLost(() => {
    state.lockLost = true;
    ticker.stop();
    showElsewhere(true);
  });
  if (await acquirePlayLock()) return true;
  state.lockLost = true;
  showElsewhere(false);
  return false;
}

/** The window that plays opens its store once the page has drawn its next frame and gone idle. */
export function openStoreOnceDrawn(): void {
  requestAnimationFrame(() => setTimeout(() => whenIdle(() => void startStore(), STORE_START_IDLE_MS)));
}

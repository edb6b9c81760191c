// The start-up flow on the former host: a visitor with nothing to carry goes
// straight to the new home; everyone else is invited to move, and once the
// deadline has passed the old home closes.

import { shouldShowGate } from '../install';
import { playHomeUrl } from '../move';
import { onRemoteConfig } from '../online';
import { readText } from '../pageStorage';
import { backupKey, bestSave, dayBackupKeys, preUpdateKey, saveKey, waitStore } from '../store';
import { hostMoveDone, hostMoveExpired } from './hostMoveState';
import { openHostMove } from './openHostMove';
import { showClosedHome } from './showClosedHome';
import { showMovePill } from './showMovePill';

const closingCheckEveryMs = 60_000;
const storeWaitMs = 3000;

/** Browser storage holds the main save or one of its copies. */
const storedSave = (): boolean => [saveKey, backupKey, preUpdateKey, ...dayBackupKeys].some((key) => readText(key) !== null);

const goHome = (): void => location.assign(playHomeUrl() + location.search);

/**
 * Runs the flow; `saveNow` saves the running game at once. Returns the
 * pill's remover (the start-up code shows the pill again on the title screen).
 */
export function startHostMove(build: string, saveNow: () => void): () => void {
  if (shouldShowGate() && !storedSave()) {
    goHome();
    return () => {};
  }
  openHostMove(build);
  const removePill = showMovePill(build);
  let sent = false;
  const check = async () => {
    if (sent || !hostMoveExpired()) return;
    try {
      saveNow();
    } catch {
      // The closing goes ahead; the store keeps the last save.
    }
    if (hostMoveDone()) {
      sent = true;
      goHome();
      return;
    }
    showClosedHome(build);
    if (storedSave()) return;
    await waitStore(storeWaitMs);
    let saved: unknown;
    try {
      saved = await bestSave();
    } catch {
      return; // a store that cannot say whether it holds a save keeps the player here
    }
    if (!saved && !sent) {
      sent = true;
      goHome();
    }
  };
  void check();
  onRemoteConfig(() => void check());
  const timer = setInterval(() => (sent ? clearInterval(timer) : void check()), closingCheckEveryMs);
  return removePill;
}

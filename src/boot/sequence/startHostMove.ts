import { onRemoteConfig } from '../../platform/online';
import { readStored } from '../../platform/pageStorage';
import { bestSave, saveKey, startStore } from '../../platform/store';
import { BUILD_ID } from '../../platform/updates';
import {
  hostMoveDone,
  hostMoveExpired,
  isFormerHost,
  openHostMove,
  playHomeUrl,
  showClosedHome,
  showMovePill,
} from '../standIns';

export const HOST_MOVE_CHECK_MS = 60_000;

export interface HostMoveHost {
  gateMode: boolean;
  playing(): boolean;
  /** The forced save. */
  save(): void;
  /** Replaces the page by another address. */
  go(url: string): void;
}

const savedHere = () => readStored(saveKey) !== null;

/**
 * On the former web host the game invites the player to move, and once the
 * move's deadline has passed sends the page to the new home: at once when
 * this browser moved or holds no save at all, else after showing that the old
 * home is closed. Elsewhere the title offers the device move.
 */
export function startHostMove(host: HostMoveHost, moveButton: () => void): void {
  if (!isFormerHost()) {
    moveButton();
    return;
  }
  if (host.gateMode && !savedHere()) {
    host.go(playHomeUrl() + location.search);
    return;
  }
  openHostMove(BUILD_ID);
  showMovePill(BUILD_ID);
  let sent = false;
  const goHome = () => {
    sent = true;
    host.go(playHomeUrl());
  };
  const check = async () => {
    if (sent || !hostMoveExpired()) return;
    if (host.playing()) host.save();
    if (hostMoveDone()) return goHome();
    showClosedHome(BUILD_ID);
    if (savedHere()) return;
    await startStore();
    try {
      if (!sent && !(await bestSave())) goHome();
    } catch {
      // A store that cannot say whether it holds a save keeps the player here.
    }
  };
  void check();
  onRemoteConfig(() => void check());
  setInterval(() => void check(), HOST_MOVE_CHECK_MS);
}

// The title's "Chuyển nhà" pill: on the former host the host move's, on the
// main home the device move's, none behind the install gate. The flow alone
// shows and removes it, so one pill is ever up.

import { isFormerHost, isMainHome, showMovePill, startHostMove } from '../../platform/hostMove';
import { openDeviceMove, showMoveButton } from '../../platform/move';
import { BUILD_ID } from '../../platform/site';

/** Shows the title's pill; its remover, or null where none belongs. */
export function titleMovePill(gateMode: boolean): (() => void) | null {
  if (isFormerHost()) return showMovePill(BUILD_ID);
  if (isMainHome() && !gateMode) return showMoveButton(() => openDeviceMove(BUILD_ID));
  return null;
}

/** At start-up: on the former host the host move begins (and shows its pill), elsewhere the title's pill; its remover. */
export function startMovePill(gateMode: boolean, saveNow: () => void): (() => void) | null {
  return isFormerHost() ? startHostMove(BUILD_ID, saveNow) : titleMovePill(gateMode);
}

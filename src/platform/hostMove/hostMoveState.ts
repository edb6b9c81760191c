import { readText } from '../pageStorage';
import { moveDoneKey } from '../move';
import { moveDeadline } from './deadline';
import { isFormerHost } from './homes';

/** The new home confirmed the receipt of this device's game. */
export const hostMoveDone = (): boolean => readText(moveDoneKey) !== null;

/** On the former host, online, past its deadline. */
export function hostMoveExpired(now = Date.now()): boolean {
  const deadline = moveDeadline();
  return isFormerHost() && globalThis.navigator?.onLine !== false && deadline !== null && now > deadline;
}

// Local-storage keys of the device move. Builds that ran earlier on this
// device (and other editions of the game) read them too: never rename one.

import { beforeMoveKey, saveKey } from '../store';

export const movedAtKey = 'quenvale/instance-moved-at';
export const moveCodeKey = 'quenvale/instance-move-code';
export const moveSumKey = 'quenvale/instance-move-sum';
export const moveSavedKey = 'quenvale/instance-move-saved';
export const moveDoneKey = 'quenvale/instance-move-done';
/** The receiver's previous main save, when the move replaced a different one. */
export const beforeMoveSaveKey = `${saveKey}/before-move`;
/** {at, ls}: the receiver's keys the move replaced or removed. */
export { beforeMoveKey as beforeMoveLsKey };
/** {amount}: a game moved here off the former host, for the page's relocation paper. */
export const relocationDoneKey = 'quenvale/relocation-done';

// The device move: a game carried to another device under an eight-character
// code, sealed end to end, with the dialog, the title screen's pill and the
// receive of a code named in the page's address.

export type { MovePackage, MoveEnvelope } from './MovePackage';
export { isCarried, isDeviceBound, isNeverCarried, onFormerHost } from './moveKeys';
export { newMoveCode, normaliseCode, transferId, codeAlphabet } from './moveCode';
export { sealPackage, openPackage } from './envelope';
export { packMove } from './packMove';
export { sendMove, saveSum } from './sendMove';
export { moveStatus, type MoveStatus } from './moveStatus';
export { receiveMove, type ReceivedSave } from './receiveMove';
export { MoveNeedsUpdate } from './MoveNeedsUpdate';
export { moveInProgress } from './moveProgress';
export { openDeviceMove, typedCode } from './openDeviceMove';
export { showDevicePill, showDevicePill as showMoveButton, movePill, movePillClass } from './showDevicePill';
export { receiveByLink } from './receiveByLink';
export { moveLink, playHomeUrl } from './moveLink';
export { saveSummary } from './saveSummary';
export * from './storageKeys';
export { moveClass, openMoveCard } from './moveCard';
export type { MoveCard } from './moveCard';
export { busyView, codeLine } from './moveViews';
export { moveTexts } from './texts';

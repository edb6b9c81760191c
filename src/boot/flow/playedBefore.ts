// Whether this device has been through the prologue: a new game then opens
// without it, the specials greet a returning player, and a save still in its
// prologue starts over.

import { storedCertificate } from '../../books/courses';
import { localStorageSource } from '../../platform/pageStorage';
import { readKey } from '../../platform/store';
import { flowKeys } from './flowTexts';

/** The page's `__noPrologue` flag: the prologue is left out (and the push ask and update gifts held). */
export const prologueLeftOut = (): boolean => !!(window as { __noPrologue?: boolean }).__noPrologue;

/** The prologue was finished here, its certificate is held, or the page leaves it out. */
export function playedBefore(): boolean {
  return readKey(localStorageSource, flowKeys.prologueDone) === '1' || storedCertificate() !== null || prologueLeftOut();
}

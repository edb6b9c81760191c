import type { BrowserTestContext } from './browserTest';
import { overlaysSheet } from './everyScreen';

/** The first half of the cards, notices and picture dialogs at the desktop window's smallest size, 960 × 600, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => overlaysSheet(t, 960, 600, 1);

import type { BrowserTestContext } from './browserTest';
import { overlaysSheet } from './everyScreen';

/** The second half of the cards, notices and picture dialogs at the desktop window's default size, 1280 × 800, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => overlaysSheet(t, 1280, 800, 2);

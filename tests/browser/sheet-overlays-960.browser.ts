import type { BrowserTestContext } from './browserTest';
import { overlays } from './everyScreen';

/** The cards, notices and picture dialogs of the game at the desktop window's smallest size, 960 × 600, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => overlays(t, 960, 600);

import type { BrowserTestContext } from './browserTest';
import { overlays } from './everyScreen';

/** The cards, notices and picture dialogs of the game at the desktop window's default size, 1280 × 800, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => overlays(t, 1280, 800);

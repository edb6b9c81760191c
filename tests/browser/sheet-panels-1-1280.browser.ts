import type { BrowserTestContext } from './browserTest';
import { panelsSheet } from './everyScreen';

/** The first half of the canvas panels at the desktop window's default size, 1280 × 800, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => panelsSheet(t, 1280, 800, 1);

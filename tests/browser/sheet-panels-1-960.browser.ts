import type { BrowserTestContext } from './browserTest';
import { panelsSheet } from './everyScreen';

/** The first half of the canvas panels at the desktop window's smallest size, 960 × 600, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => panelsSheet(t, 960, 600, 1);

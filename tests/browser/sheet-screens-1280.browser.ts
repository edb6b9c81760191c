import type { BrowserTestContext } from './browserTest';
import { screensAndPanels } from './everyScreen';

/** The screens and canvas panels of the game at the desktop window's default size, 1280 × 800, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => screensAndPanels(t, 1280, 800);

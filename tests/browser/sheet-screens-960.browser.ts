import type { BrowserTestContext } from './browserTest';
import { screensAndPanels } from './everyScreen';

/** The screens and canvas panels of the game at the desktop window's smallest size, 960 × 600, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => screensAndPanels(t, 960, 600);

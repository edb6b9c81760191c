import type { BrowserTestContext } from './browserTest';
import { screensSheet } from './everyScreen';

/** The title, name prompt, pause menu and HUD screens at the desktop window's smallest size, 960 × 600, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => screensSheet(t, 960, 600);

import type { BrowserTestContext } from './browserTest';
import { screensSheet } from './everyScreen';

/** The title, name prompt, pause menu and HUD screens at the desktop window's default size, 1280 × 800, on one sheet. */
export default (t: BrowserTestContext): Promise<void> => screensSheet(t, 1280, 800);

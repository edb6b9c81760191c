import { shellAppWord, standaloneDisplay } from '../device';
import { inNativeShell } from '../shell';

/** How the page is shown, added to every event. */
export function displayMode(): string {
  if (inNativeShell()) return shellAppWord();
  const homeScreenApp = (globalThis.navigator as { standalone?: boolean } | undefined)?.standalone === true;
  return standaloneDisplay() || homeScreenApp ? 'standalone' : 'browser';
}

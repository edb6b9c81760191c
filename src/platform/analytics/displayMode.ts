import { shellAppWord, standaloneDisplay } from '../online/identity/platformWords';
import { inNativeShell } from '../shell/shellBridge';

/** How the page is shown, added to every event. */
export function displayMode(): string {
  if (inNativeShell()) return shellAppWord();
  const homeScreenApp = (globalThis.navigator as { standalone?: boolean } | undefined)?.standalone === true;
  return standaloneDisplay() || homeScreenApp ? 'standalone' : 'browser';
}

// The page shell's analytics tag, set up before the game's own script runs.

import { deviceId, shellAppWord } from '../device';
import { inNativeShell } from '../shell';
import { analyticsId } from '../site';
import { analyticsOn, tagScript } from './tag';
import { watchQueue } from './track';

interface TagGlobals {
  dataLayer: unknown[];
  gtag: (...args: unknown[]) => void;
}

/**
 * Loads the provider's script and configures the property. Inside the shell
 * the page runs on the app's own scheme, where the tag cannot keep its
 * cookie, so the device id stands in for its client id.
 */
export function installPageTag(): void {
  if (!analyticsOn()) return;
  const page = globalThis as unknown as TagGlobals;
  page.dataLayer ??= [];
  page.gtag = function gtag() {
    // The provider reads the arguments object itself, not an array.
    page.dataLayer.push(arguments);
  };
  document.head.append(tagScript(document));
  page.gtag('js', new Date());
  const shell = inNativeShell();
  const options: Record<string, unknown> = {};
  if (shell) {
    options.client_storage = 'none';
    options.client_id = deviceId();
  }
  page.gtag('set', 'user_properties', {
    home: shell ? 'app' : location.hostname,
    app_platform: shell ? shellAppWord() : 'web',
  });
  page.gtag('config', analyticsId, options);
  watchQueue();
}

// Starts Debian's Chromium headless through playwright-core (Playwright's own
// browser download is not used). Playwright gives every launch a new, empty
// profile folder and removes it on close.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium } from 'playwright-core';

const switches = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
  // WebGL in software, so the renderer runs without a GPU.
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
];

export function chromiumPath() {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('chromium is not installed (it is listed in tools/apt-packages.txt: run make deps)');
}

/**
 * The shipped page hands out its console hooks (the world, its start, the
 * save) only to a test rig that asks before the page's scripts run: every
 * context of these browsers asks.
 */
function askForTestHooks(browser) {
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (...options) => {
    const context = await newContext(...options);
    await context.addInitScript(() => {
      window.__testHooks = true;
    });
    return context;
  };
  return browser;
}

/** `extra`: further switches of one test's own browser (host mappings, say). */
export async function launchChromium(extra = []) {
  return askForTestHooks(await chromium.launch({ executablePath: chromiumPath(), headless: true, args: [...switches, ...extra] }));
}

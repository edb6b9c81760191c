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

/** `extra`: further switches of one test's own browser (host mappings, say). */
export function launchChromium(extra = []) {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: [...switches, ...extra] });
}

// Builds a test site of the online services: the game's real page shell (its
// analytics tag included) with the game's entry script replaced by a test
// page script, built with the test rig's settings.

import { mkdir, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, type Plugin } from 'vite';
import { fontsPlugin } from '../../tools/fonts/fontsPlugin';
import { sitePlugin } from '../../tools/site/sitePlugin';
import { serviceWorkerPlugin } from '../../tools/sw/serviceWorkerPlugin';
import { testFormerHost, testHost, testVapidKey } from '../../tools/site/testSettings';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '../..');
const gameEntry = '/src/boot/main.ts';

export { testHost, testFormerHost } from '../../tools/site/testSettings';
export const testAnalyticsId = 'G-QNVLTEST';
/** Where the test sites load the analytics tag from: a stub of the provider's script on the site itself. */
export const stubTagPath = '/stub-tag/gtag.js';

/** Marks the tag as loaded the way the provider's script does, and nothing else. */
const stubTag = 'window.google_tag_manager = window.google_tag_manager || { stub: true };\n';

function pageScript(entry: string): Plugin {
  return {
    name: 'quenvale-test-page-script',
    enforce: 'pre',
    resolveId: (id) => (id === gameEntry ? entry : null),
  };
}

export interface OnlineSiteOptions {
  /** The page script that takes the game's entry's place. */
  entry: string;
  builtAt?: Date;
}

/** Builds the site into `out` with its stub tag. */
export async function buildOnlineSite(out: string, { entry, builtAt }: OnlineSiteOptions): Promise<void> {
  await build({
    configFile: false,
    root,
    publicDir: false,
    logLevel: 'error',
    plugins: [
      pageScript(entry),
      fontsPlugin(),
      sitePlugin({
        settings: { host: testHost, analyticsId: testAnalyticsId, tagUrl: stubTagPath, vapidKey: testVapidKey, formerHost: testFormerHost },
        builtAt,
      }),
      serviceWorkerPlugin(),
    ],
    // The maker's host is the site's one production host, so `?debug` keeps the install gate off the others.
    define: { 'import.meta.env.VITE_QUENVALE_PRODUCTION_HOSTS': JSON.stringify(testHost) },
    build: { outDir: out, emptyOutDir: true, rolldownOptions: { external: [/^\/fonts\//] } },
  });
  const tag = join(out, stubTagPath);
  await mkdir(dirname(tag), { recursive: true });
  await writeFile(tag, stubTag);
}

// Writes the web build's "/sw.js": the service worker's source bundled with
// this build's id (the one in version.json) and the list of files it keeps
// for offline play, once every other file of the build is in place.

import { readdir, readFile } from 'node:fs/promises';
import { join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'rolldown';
import type { Plugin } from 'vite';

const workerEntry = fileURLToPath(new URL('../../src/platform/serviceWorker/sw.ts', import.meta.url));
/** Never precached: the page shell is kept as "/", and these decide or describe the build. */
const neverKept = new Set(['/index.html', '/sw.js', '/version.json', '/_headers']);
/** The SQLite build's helper workers, which only a database worker loads. */
const sqliteHelpers = /\/(sqlite3-opfs-async-proxy|sqlite3-worker1)[^/]*\.js$/;

/** The paths a build's worker stores at install: "/" first, then every other file by its path from the site root. */
export function precacheList(files: readonly string[]): string[] {
  const kept = files.filter((path) => !neverKept.has(path) && !sqliteHelpers.test(path)).sort();
  return ['/', ...kept];
}

async function siteFiles(dir: string): Promise<string[]> {
  const entries = await readdir(dir, { recursive: true, withFileTypes: true });
  return entries.filter((entry) => entry.isFile()).map((entry) => `/${relative(dir, join(entry.parentPath, entry.name)).split(sep).join('/')}`);
}

/** Bundles the worker into `outDir`/sw.js for the build of `outDir`. */
export async function writeServiceWorker(outDir: string): Promise<void> {
  let buildId: string;
  try {
    buildId = (JSON.parse(await readFile(join(outDir, 'version.json'), 'utf8')) as { build: string }).build;
  } catch {
    throw new Error('the service worker needs version.json of the site plugin in the build');
  }
  const precache = precacheList(await siteFiles(outDir));
  await build({
    input: workerEntry,
    logLevel: 'silent',
    transform: {
      define: {
        __QNVL_SW_BUILD_ID__: JSON.stringify(buildId),
        __QNVL_SW_PRECACHE__: JSON.stringify(precache),
      },
    },
    output: { file: join(outDir, 'sw.js'), format: 'iife', minify: true },
    write: true,
  });
}

export function serviceWorkerPlugin(): Plugin {
  let outDir = 'dist';
  return {
    name: 'quenvale-service-worker',
    apply: 'build',
    configResolved(config) {
      outDir = resolve(config.root, config.build.outDir);
    },
    // The public folder is copied by then, so its files are listed too.
    closeBundle: { sequential: true, order: 'post', handler: () => writeServiceWorker(outDir) },
  };
}

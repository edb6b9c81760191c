// Builds the save-store test page (the store front and its back-ends as the
// game bundles them, worker and SQLite's WebAssembly included) into a
// temporary folder and serves it on a localhost port of its own.

import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
// @ts-expect-error The runner's static server is a plain script without type declarations.
import { serveDir } from './serveDir.mjs';

const here = dirname(fileURLToPath(import.meta.url));

export interface StoreSite {
  /** The test page's address with the given query. */
  page(query: string): string;
  close(): Promise<void>;
}

/** Builds a page script as the game bundles it, into `out` as `store-harness.js`, with an index page that loads it. */
export async function buildStorePage(out: string, entry = join(here, 'store-harness.ts')): Promise<void> {
  await build({
    configFile: false,
    root: join(here, '../..'),
    publicDir: false,
    logLevel: 'error',
    build: {
      outDir: out,
      emptyOutDir: true,
      rolldownOptions: { input: entry, output: { entryFileNames: 'store-harness.js' } },
    },
  });
  await writeFile(join(out, 'index.html'), '<!doctype html><meta charset="utf-8"><script type="module" src="/store-harness.js"></script>\n');
}

export async function storeSite(): Promise<StoreSite> {
  const out = await mkdtemp(join(tmpdir(), 'qnvl-store-page-'));
  await buildStorePage(out);
  const server = await serveDir(out);
  return {
    page: (query) => `${server.baseUrl}${query}`,
    close: async () => {
      await server.close();
      await rm(out, { recursive: true, force: true });
    },
  };
}

// Bundles a TypeScript benchmark module into one plain module, as the game
// ships its code (no module runner between the world's files), runs it in
// Node and calls its `main` with the remaining arguments. The bundle is
// written beside its entry while it runs, so that the entry's relative paths
// and packages resolve as they do from the source.
import { rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { build } from 'vite';

const [file, ...args] = process.argv.slice(2);
const { output } = await build({
  configFile: false,
  logLevel: 'error',
  publicDir: false,
  // Unminified, so that a profile names the real functions.
  build: { ssr: file, write: false, minify: false },
});
const bundle = join(dirname(file), `.${basename(file, '.ts')}.${process.pid}.bundle.mjs`);
writeFileSync(bundle, output[0].code);
try {
  const { main } = await import(pathToFileURL(bundle).href);
  await main(args);
} finally {
  rmSync(bundle, { force: true });
}

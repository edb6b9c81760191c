import assert from 'node:assert/strict';
import { build, type Rollup } from 'vite';

const entry = 'virtual:page-script';

/** Bundles the modules at these paths into one script that puts their exports on `window`. */
export async function pageScript(paths: readonly string[]): Promise<string> {
  const source = paths
    .map((path, i) => `import * as s${i} from ${JSON.stringify(path)}; Object.assign(window, s${i});`)
    .join('\n');
  const result = (await build({
    configFile: false,
    logLevel: 'error',
    plugins: [
      {
        name: 'page-script-entry',
        resolveId: (id) => (id === entry ? `\0${entry}` : null),
        load: (id) => (id === `\0${entry}` ? source : null),
      },
    ],
    build: { write: false, minify: false, rolldownOptions: { input: entry, output: { format: 'iife' } } },
  })) as Rollup.RollupOutput;
  const chunk = result.output.find((file) => file.type === 'chunk' && file.isEntry);
  assert.ok(chunk && chunk.type === 'chunk', 'the page script has no entry chunk');
  return chunk.code;
}

#!/usr/bin/env node
// Runs the desktop save-store test against a built executable (the first
// argument, else build/native/quenvale). Needs a display: run it as
//   xvfb-run -a node tests/desktop/run.mjs [executable]
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

const here = dirname(fileURLToPath(import.meta.url));
const executable = resolve(process.argv[2] ?? join(here, '../../build/native/quenvale'));

if (!existsSync(executable)) {
  console.error(`${executable} is not built: run make native first`);
  process.exit(1);
}
const { module } = await runnerImport(join(here, 'store-native.desktop.ts'), { configFile: false, logLevel: 'error' });
try {
  await module.default(executable);
  console.log('✓ store-native\n1 passed, 0 failed');
} catch (error) {
  console.log(`✗ store-native\n${String(error?.stack ?? error).replace(/^/gm, '    ')}\n0 passed, 1 failed`);
  process.exitCode = 1;
}

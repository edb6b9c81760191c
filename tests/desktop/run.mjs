#!/usr/bin/env node
// Runs every tests/desktop/<name>.desktop.ts against a built executable (the
// first argument, else build/native/quenvale); the tests that talk to the
// maker's host use the rig shell built beside it. Further arguments pick
// tests by name. Needs a display: run it as
//   xvfb-run -a node tests/desktop/run.mjs [executable] [names...]
import { existsSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runnerImport } from 'vite';

const here = dirname(fileURLToPath(import.meta.url));
const executable = resolve(process.argv[2] ?? join(here, '../../build/native/quenvale'));
const picks = process.argv.slice(3);
const testFile = /\.desktop\.ts$/;

if (!existsSync(executable)) {
  console.error(`${executable} is not built: run make native first`);
  process.exit(1);
}
const files = readdirSync(here)
  .filter((file) => testFile.test(file))
  .filter((file) => picks.length === 0 || picks.some((pick) => file.includes(pick)))
  .sort();
const failed = [];
for (const file of files) {
  const name = file.replace(testFile, '');
  try {
    const { module } = await runnerImport(join(here, file), { configFile: false, logLevel: 'error' });
    await module.default(executable);
    console.log(`✓ ${name}`);
  } catch (error) {
    failed.push(name);
    console.log(`✗ ${name}\n${String(error?.stack ?? error).replace(/^/gm, '    ')}`);
  }
}
console.log(`${files.length - failed.length} passed, ${failed.length} failed`);
if (failed.length || files.length === 0) process.exitCode = 1;

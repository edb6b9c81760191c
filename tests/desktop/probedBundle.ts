// The shipped page installed as a pending web bundle of the shell, with a
// probe script loaded first in its head: the probe reports what the page
// does to the test's loopback server.

import { cp, mkdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const dist = join(dirname(fileURLToPath(import.meta.url)), '../../dist');
const appId = 'com.quenvale.app';

/** Copies `from` (the shipped page unless told) into the shell's bundle folder as `bundle`, with `probe` run before the page's own scripts (the test hooks asked for); answers that folder. */
export async function installProbedBundle(home: string, bundle: string, probe: string, from = dist): Promise<string> {
  const ota = join(home, 'data', appId, 'ota');
  const site = join(ota, 'web', bundle);
  await mkdir(dirname(site), { recursive: true });
  await cp(from, site, { recursive: true });
  const index = join(site, 'index.html');
  const page = await readFile(index, 'utf8');
  await writeFile(index, page.replace('<head>', `<head>\n    <script src="/${bundle}-probe.js"></script>`));
  // The shipped page hands its console hooks only to a test rig that asks first.
  await writeFile(join(site, `${bundle}-probe.js`), `window.__testHooks = true;\n${probe}`);
  await writeFile(join(ota, 'state.json'), JSON.stringify({ current: null, previous: null, pending: bundle, trial: null }));
  return site;
}

/** Probe source that posts `value` to the report server on `port` as report `name`. */
export const reportFunction = (port: number) => `const report = (name, value) =>
  fetch('http://127.0.0.1:${port}/report/' + name, { method: 'POST', mode: 'no-cors', body: JSON.stringify(value) });
`;

// The shipped game in the real shell: the page packed into the executable
// boots to the street in the Quenvale window, and the developer panel's
// grave-accent key opens nothing there (the shell's page is a production
// host). The key is tried on a bundle of the same page with a small probe
// beside it, which tells the test what the key did.

import assert from 'node:assert/strict';
import { execFileSync, type ChildProcess } from 'node:child_process';
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { screenshotPath } from '../browser/screenshots';
import { reportServer } from './reportServer';
import { killed, startShell } from './shellProcess';

const here = dirname(fileURLToPath(import.meta.url));
const dist = join(here, '../../dist');
const appId = 'com.quenvale.app';
const bundle = 'grave-1';
const drawLimitMs = 300_000;
const lookEveryMs = 2_000;
/** The drawn street has over twenty thousand colours; a bare page one, a street still baking its pictures a few hundred. */
const streetColours = 5_000;

const run = (program: string, args: string[]) => execFileSync(program, args, { encoding: 'utf8' }).trim();

async function freshHome(): Promise<string> {
  const home = await mkdtemp(join(tmpdir(), 'qnvl-desktop-street-'));
  for (const dir of ['data', 'config', 'cache', 'home']) await mkdir(join(home, dir), { recursive: true });
  return home;
}

/** The X id of the shell's window, once it shows. */
function mainWindow(): string {
  const id = run('timeout', ['30', 'xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Quenvale$']).split('\n')[0];
  assert.ok(id, 'no visible window titled Quenvale');
  return id;
}

/** Photographs the window until it shows the drawn street; returns the picture's colour count. */
async function photographStreet(window: string, name: string): Promise<number> {
  const path = await screenshotPath(name);
  const end = Date.now() + drawLimitMs;
  let colours = 0;
  while (Date.now() < end) {
    await new Promise((resolve) => setTimeout(resolve, lookEveryMs));
    run('import', ['-window', window, path]);
    colours = Number(run('convert', [path, '-format', '%k', 'info:']));
    if (colours >= streetColours) return colours;
  }
  throw new Error(`the window never showed the street (${colours} colours in ${path})`);
}

/** The shipped page as a bundle, with a probe that reports boot's end and what the grave key did. */
async function installProbedPage(home: string, port: number): Promise<void> {
  const ota = join(home, 'data', appId, 'ota');
  const site = join(ota, 'web', bundle);
  await cp(dist, site, { recursive: true });
  const index = join(site, 'index.html');
  const page = await readFile(index, 'utf8');
  await writeFile(index, page.replace('<head>', '<head>\n    <script src="/grave-probe.js"></script>'));
  await writeFile(
    join(site, 'grave-probe.js'),
    `const report = (name, value) =>
  fetch('http://127.0.0.1:${port}/report/' + name, { method: 'POST', mode: 'no-cors', body: JSON.stringify(value) });
addEventListener('keydown', (event) => {
  if (event.key !== '\`') return;
  setTimeout(() => report('grave', {
    panel: document.getElementById('debug-panel') !== null,
    bug: document.getElementById('debug-bug') !== null,
    frameLine: document.getElementById('fps').textContent,
    checkWalk: typeof window.checkWalk,
  }), 1000);
}, true);
const ready = setInterval(() => {
  if (!window.app || !window.app.ticker) return;
  clearInterval(ready);
  report('ready', { origin: location.origin });
}, 250);
`,
  );
  await writeFile(join(ota, 'state.json'), JSON.stringify({ current: null, previous: null, pending: bundle, trial: null }));
}

export default async function streetWindow(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  const homes: string[] = [];
  let shell: ChildProcess | null = null;
  const reports = await reportServer();
  try {
    // The page packed into the executable, as a player gets it.
    homes.push(await freshHome());
    shell = startShell(executable, homes[0]);
    const colours = await photographStreet(mainWindow(), 'desktop-street');
    assert.ok(colours >= streetColours);
    await killed(shell);

    homes.push(await freshHome());
    await installProbedPage(homes[1], reports.port);
    shell = startShell(executable, homes[1]);
    const window = mainWindow();
    assert.deepEqual(await reports.wait('ready'), { origin: 'qnvl://localhost' });
    run('xdotool', ['windowfocus', '--sync', window]);
    run('xdotool', ['key', '--window', window, 'grave']);
    assert.deepEqual(await reports.wait('grave'), { panel: false, bug: false, frameLine: '', checkWalk: 'function' });
  } finally {
    if (shell) await killed(shell);
    await reports.close();
    for (const home of homes) await rm(home, { recursive: true, force: true });
  }
}

// The shipped game in the real shell: the page packed into the executable
// boots to the street in the Quenvale window, and the developer panel's
// grave-accent key opens nothing there (the shell's page is a production
// host). The key is tried on a bundle of the same page with a small probe
// beside it, which tells the test what the key did.

import assert from 'node:assert/strict';
import { execFileSync, type ChildProcess } from 'node:child_process';
import { rm } from 'node:fs/promises';
import { screenshotPath } from '../browser/screenshots';
import { installProbedBundle, reportFunction } from './probedBundle';
import { reportServer } from './reportServer';
import { freshHome, killed, startShell } from './shellProcess';

const bundle = 'grave-1';
const drawLimitMs = 300_000;
const lookEveryMs = 2_000;
/** The title's banner drops in and its buttons fade in within a second of the street's first frames. */
const titleSettleMs = 3_000;
/** The drawn street has over twenty thousand colours; a bare page one, a street still baking its pictures a few hundred. */
const streetColours = 5_000;

const run = (program: string, args: string[]) => execFileSync(program, args, { encoding: 'utf8' }).trim();

/** The X id of the shell's window, once it shows. */
function mainWindow(): string {
  const id = run('timeout', ['30', 'xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Quenvale$']).split('\n')[0];
  assert.ok(id, 'no visible window titled Quenvale');
  return id;
}

/**
 * Photographs the window until it shows the drawn street, then once more
 * when the title over it has settled; returns the first picture's colour count.
 */
async function photographStreet(window: string, name: string): Promise<number> {
  const path = await screenshotPath(name);
  const end = Date.now() + drawLimitMs;
  let colours = 0;
  while (Date.now() < end) {
    await new Promise((resolve) => setTimeout(resolve, lookEveryMs));
    run('import', ['-window', window, path]);
    colours = Number(run('convert', [path, '-format', '%k', 'info:']));
    if (colours < streetColours) continue;
    await new Promise((resolve) => setTimeout(resolve, titleSettleMs));
    run('import', ['-window', window, path]);
    return colours;
  }
  throw new Error(`the window never showed the street (${colours} colours in ${path})`);
}

/** The probe: reports boot's end and what the grave key did. */
const graveProbe = (port: number) => `${reportFunction(port)}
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
`;

export default async function streetWindow(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  const homes: string[] = [];
  let shell: ChildProcess | null = null;
  const reports = await reportServer();
  try {
    // The page packed into the executable, as a player gets it.
    homes.push(await freshHome('street'));
    shell = startShell(executable, homes[0]);
    const colours = await photographStreet(mainWindow(), 'desktop-street');
    assert.ok(colours >= streetColours);
    await killed(shell);

    homes.push(await freshHome('street'));
    await installProbedBundle(homes[1], bundle, graveProbe(reports.port));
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

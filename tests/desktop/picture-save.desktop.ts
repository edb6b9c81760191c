// The picture save through the real shell under a virtual display, its save
// dialog answered by keystrokes: a chosen path gets the PNG and the page says
// where; a cancel says nothing; a path that cannot be written falls back to
// the browser download with "Đã lưu ảnh vào máy.".

import assert from 'node:assert/strict';
import { execFileSync, type ChildProcess } from 'node:child_process';
import { mkdir, mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildStorePage } from '../browser/store-site';
import { reportServer } from './reportServer';
import { screenshot } from './rig';
import { killed, startShell } from './shellProcess';

const here = dirname(fileURLToPath(import.meta.url));
const appId = 'com.quenvale.app';
const bundle = 'picture-save-1';
const dialogLimitMs = 60_000;
/** The game window's title. */
const productName = 'Quenvale';
/** A path no one may create a file in, whoever runs the test. */
const unwritable = '/proc/quenvale-test.png';

const xdotool = (...args: string[]): string => {
  try {
    return execFileSync('xdotool', args, { encoding: 'utf8', timeout: 30_000 }).trim();
  } catch {
    return '';
  }
};

/** The ids of the visible windows titled as the game, oldest first: the game's window, then any dialog of it. */
const titled = (): number[] =>
  xdotool('search', '--onlyvisible', '--name', `^${productName}$`)
    .split('\n')
    .filter(Boolean)
    .map(Number)
    .sort((a, b) => a - b);

/** Waits for the save dialog: a second window titled as the game, opened after the game's own. */
async function dialogWindow(): Promise<string> {
  const until = Date.now() + dialogLimitMs;
  while (Date.now() < until) {
    const windows = titled();
    if (windows.length > 1) return String(windows[windows.length - 1]);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  throw new Error('the save dialog did not open');
}

interface Box {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Where a window is on the display and how large, as xdotool tells it. */
function geometry(window: string): Box {
  const text = xdotool('getwindowgeometry', window);
  const [, x, y] = /Position: (-?\d+),(-?\d+)/.exec(text) ?? [];
  const [, width, height] = /Geometry: (\d+)x(\d+)/.exec(text) ?? [];
  return { x: Number(x), y: Number(y), width: Number(width), height: Number(height) };
}

/** The dialog fits inside the game's window, which is smaller than the chooser's own choice of height. */
function assertInside(dialog: Box, game: Box): void {
  const inside =
    dialog.x >= game.x && dialog.y >= game.y && dialog.x + dialog.width <= game.x + game.width && dialog.y + dialog.height <= game.y + game.height;
  assert.ok(inside, `the dialog ${JSON.stringify(dialog)} lies outside the game's window ${JSON.stringify(game)}`);
}

/** Types keys into the dialog: a path and Return to save there, or Escape to cancel. */
async function answer(window: string, path: string | null): Promise<void> {
  xdotool('windowfocus', '--sync', window);
  await new Promise((resolve) => setTimeout(resolve, 700));
  if (path === null) {
    xdotool('key', '--clearmodifiers', 'Escape');
    return;
  }
  xdotool('key', '--clearmodifiers', 'ctrl+a');
  xdotool('type', '--delay', '20', path);
  await new Promise((resolve) => setTimeout(resolve, 300));
  xdotool('key', '--clearmodifiers', 'Return');
}

export default async function pictureSave(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  const home = await mkdtemp(join(tmpdir(), 'qnvl-desktop-picture-'));
  const reports = await reportServer();
  const site = join(home, 'data', appId, 'ota', 'web', bundle);
  const chosen = join(home, 'chosen', 'ảnh quán.png');
  let shell: ChildProcess | null = null;
  try {
    await buildStorePage(site, join(here, 'picture-save-page.ts'));
    await writeFile(join(site, 'store-config.json'), JSON.stringify({ port: reports.port, saves: 3 }));
    await writeFile(join(home, 'data', appId, 'ota', 'state.json'), JSON.stringify({ current: null, previous: null, pending: bundle, trial: null }));
    for (const dir of ['config', 'cache', 'home', 'chosen']) await mkdir(join(home, dir), { recursive: true });
    shell = startShell(executable, home);
    const { size } = (await reports.wait('picture')) as { size: number };

    const steps: Array<[path: string | null, status: (text: string) => void]> = [
      [chosen, (text) => assert.equal(text, `Đã lưu ảnh: ${chosen}`)],
      [null, (text) => assert.equal(text, '')],
      [unwritable, (text) => assert.equal(text, 'Đã lưu ảnh vào máy.')],
    ];
    for (const [i, [path, check]] of steps.entries()) {
      const n = i + 1;
      await reports.wait('asking', (v) => (v as { n: number }).n === n);
      const dialog = await dialogWindow();
      if (n === 1) {
        await new Promise((resolve) => setTimeout(resolve, 1000));
        assertInside(geometry(dialog), geometry(String(titled()[0])));
        await screenshot('desktop-picture-save-dialog');
      }
      await answer(dialog, path);
      const done = (await reports.wait('done', (v) => (v as { n: number }).n === n)) as { status: string };
      check(done.status);
    }
    const written = await readFile(chosen);
    assert.equal(written.length, size);
    assert.deepEqual([...written.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(''), 'PNG');
    assert.ok((await stat(dirname(chosen))).isDirectory());
  } finally {
    if (shell) await killed(shell);
    await reports.close();
    await rm(home, { recursive: true, force: true });
  }
}

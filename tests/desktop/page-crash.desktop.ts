// The page's process dies under a running game (as the software renderer's
// crash did): the shell loads the game page again by itself, within seconds,
// and "Continue" brings back the save written before the crash. A second
// death within a minute shows the shell's own message instead, whose
// "Thử lại" loads the page again.

import assert from 'node:assert/strict';
import { execFileSync, type ChildProcess } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { playSession } from './playProbe';
import { screenshot } from './rig';

/** How soon a fresh page must be back after its process is killed. */
const backWithinMs = 10_000;
/** The message stays up: no page load comes while it shows. */
const messageQuietMs = 4_000;

/** The ids of the processes below `root`, read from /proc. */
function descendants(root: number): number[] {
  const parents = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      parents.set(parent, [...(parents.get(parent) ?? []), Number(entry)]);
    } catch {
      // ended meanwhile
    }
  }
  const found: number[] = [];
  const walk = (pid: number) => (parents.get(pid) ?? []).forEach((child) => (found.push(child), walk(child)));
  walk(root);
  return found;
}

/** Kills the shell's web process with SIGKILL, as a crash ends it. */
function killWebProcess(shell: ChildProcess): void {
  // By its name: a sandbox's launcher names the web process among its arguments.
  const web = descendants(shell.pid!).filter((pid) => {
    try {
      return readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces');
    } catch {
      return false;
    }
  });
  assert.equal(web.length, 1, `one web process below the shell, found ${web.length}`);
  process.kill(web[0], 'SIGKILL');
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** `promise`'s value, or a failure saying `what` when it takes longer than `ms`. */
async function within<T>(promise: Promise<T>, ms: number, what: string): Promise<T> {
  let timer: NodeJS.Timeout | undefined;
  const late = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(what)), ms);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

export default async function pageCrash(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  await playSession(executable, 'crash', 'Chị Tư', async (game) => {
    const loaded = (loads: number) => game.reports.wait('loaded', (v) => (v as { loads: number }).loads === loads);
    await game.phase('play');
    const shell = game.start();
    const saved = await game.saved();

    await game.phase('continue');
    const killedAt = Date.now();
    killWebProcess(shell);
    await within(loaded(2), backWithinMs, `no fresh page within ${backWithinMs} ms of the kill`);
    console.log(`    a fresh page was back ${Date.now() - killedAt} ms after the kill`);
    await game.continues(saved);

    // Again within the minute: the shell asks before it loads the page.
    await game.phase('idle');
    killWebProcess(shell);
    await sleep(messageQuietMs);
    await screenshot('desktop-page-crash-message');
    const again = loaded(3);
    const early = await Promise.race([again.then(() => true), sleep(0).then(() => false)]);
    assert.equal(early, false, 'the page came back by itself after a second crash within a minute');
    const window = execFileSync('xdotool', ['search', '--onlyvisible', '--name', '^Quenvale$'], { encoding: 'utf8' }).trim().split('\n')[0];
    execFileSync('xdotool', ['windowfocus', '--sync', window]);
    execFileSync('xdotool', ['key', '--clearmodifiers', 'Return']);
    await within(again, backWithinMs, '"Thử lại" brought no page back');
  });
}

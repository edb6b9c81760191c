// The page's process dies under a running game (as the software renderer's
// crash did): the shell loads the game page again by itself, within seconds,
// and the page goes back into the save written before the crash by itself,
// with nothing pressed and nothing asked. A second
// death within a minute shows the shell's own message instead, whose
// "Thử lại" loads the page again.

import assert from 'node:assert/strict';
import { execFileSync, type ChildProcess } from 'node:child_process';
import { playSession } from './playProbe';
import { webProcesses } from './shellProcess';
import { screenshot } from './rig';

/** How soon a fresh page must be back after its process is killed. */
const backWithinMs = 10_000;
/** The message stays up: no page load comes while it shows. */
const messageQuietMs = 4_000;

/** Kills the shell's web process with SIGKILL, as a crash ends it. */
function killWebProcess(shell: ChildProcess): void {
  const web = webProcesses(shell.pid!);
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

    await game.phase('return');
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

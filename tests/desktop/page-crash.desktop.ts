// The page's process dies under a running game (as the software renderer's
// crash did): the shell loads the game page again by itself, within seconds,
// and "Continue" brings back the save written before the crash. A second
// death within a minute shows the shell's own message instead, whose
// "Thử lại" loads the page again.

import assert from 'node:assert/strict';
import { execFileSync, type ChildProcess } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { installProbedBundle, reportFunction } from './probedBundle';
import { screenshot } from './rig';
import { reportServer } from './reportServer';
import { freshHome, killed, startShell } from './shellProcess';

const appId = 'com.quenvale.app';
const bundle = 'crash-1';
const playerName = 'Chị Tư';
/** How soon a fresh page must be back after its process is killed. */
const backWithinMs = 10_000;
/** The message stays up: no page load comes while it shows. */
const messageQuietMs = 4_000;

interface Played {
  name: string;
  day: number;
  coins: number;
  clock: number;
  error?: string;
}

/**
 * Reports each load of the page ("loaded", with a count the page keeps in
 * session-free storage), then, by the phase the test wrote: "play" starts a
 * new game, runs it past 5 s of world time, stops it and saves; "continue"
 * continues the saved game and reports it.
 */
const probe = (port: number) => `${reportFunction(port)}
window.__noPrologue = true;
const loads = Number(localStorage.getItem('quenvale/crash-probe-loads') ?? '0') + 1;
localStorage.setItem('quenvale/crash-probe-loads', String(loads));
report('loaded', { loads });
const until = (test) => new Promise((resolve) => {
  const timer = setInterval(() => { if (test()) { clearInterval(timer); resolve(); } }, 250);
});
const state = () => ({ name: window.sim.playerName, day: window.sim.day, coins: window.sim.coins, clock: window.sim.clock });
let phase = 'play';
(async () => {
  ({ phase } = await (await fetch('/crash-config.json', { cache: 'no-store' })).json());
  if (phase === 'idle') return;
  await until(() => window.quenvaleShell !== undefined && typeof window.startGame === 'function');
  if (phase === 'play') {
    await window.startGame(true, ${JSON.stringify(playerName)});
    await until(() => {
      if (window.sim?.intro) window.sim.skipIntro();
      if (window.scene?.hud.panel) window.scene.hud.closePanel();
      return window.sim && !window.sim.demo && window.sim.clock > 5;
    });
    window.app.ticker.stop();
    window.__saveNow();
    await window.__saveFlush();
    report('saved', state());
  } else {
    await window.startGame(false);
    await until(() => window.sim && !window.sim.demo);
    report('continued', { ...state(), loads });
  }
})().catch((error) => report(phase === 'play' ? 'saved' : 'continued', { error: String(error) }));
`;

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
  const home = await freshHome('crash');
  const reports = await reportServer();
  const site = join(home, 'data', appId, 'ota', 'web', bundle);
  const phase = (name: 'play' | 'continue' | 'idle') => writeFile(join(site, 'crash-config.json'), JSON.stringify({ phase: name }));
  const loaded = (loads: number) => reports.wait('loaded', (v) => (v as { loads: number }).loads === loads);
  let shell: ChildProcess | null = null;
  try {
    await installProbedBundle(home, bundle, probe(reports.port));
    await phase('play');
    shell = startShell(executable, home);
    const saved = (await reports.wait('saved')) as Played;
    assert.equal(saved.error, undefined, saved.error);
    assert.ok(saved.clock > 5, `the game ran (clock ${saved.clock})`);

    await phase('continue');
    const killedAt = Date.now();
    killWebProcess(shell);
    await within(loaded(2), backWithinMs, `no fresh page within ${backWithinMs} ms of the kill`);
    console.log(`    a fresh page was back ${Date.now() - killedAt} ms after the kill`);
    const continued = (await reports.wait('continued')) as Played;
    assert.equal(continued.error, undefined, continued.error);
    assert.deepEqual(
      { name: continued.name, day: continued.day, coins: Math.round(continued.coins) },
      { name: saved.name, day: saved.day, coins: Math.round(saved.coins) },
    );

    // Again within the minute: the shell asks before it loads the page.
    await phase('idle');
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
  } finally {
    if (shell) await killed(shell);
    await reports.close();
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

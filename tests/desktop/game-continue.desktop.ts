// A game in the real shell survives a kill: the shipped page starts a new
// game, plays a few seconds and makes a save pass; the shell is then killed
// with SIGKILL (as a crash or a power cut would end it), and on the next
// start "Continue" brings back the same player, day and cash.

import assert from 'node:assert/strict';
import type { ChildProcess } from 'node:child_process';
import { rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { installProbedBundle, reportFunction } from './probedBundle';
import { reportServer } from './reportServer';
import { freshHome, killed, startShell } from './shellProcess';

const appId = 'com.quenvale.app';
const bundle = 'continue-1';
const playerName = 'Bé Na';

interface Played {
  name: string;
  day: number;
  coins: number;
  clock: number;
  error?: string;
}

/**
 * The probe drives the page through its published `startGame`: in phase
 * "play" a new game that runs until the world clock passes 5 s, then stops
 * the ticker (no later save changes what was saved) and saves; in phase
 * "continue" it continues. It confirms the trial bundle so the second start
 * serves the same page.
 */
const probe = (port: number) => `${reportFunction(port)}
window.__noPrologue = true;
const until = (test) => new Promise((resolve) => {
  const timer = setInterval(() => { if (test()) { clearInterval(timer); resolve(); } }, 250);
});
const state = () => ({ name: window.sim.playerName, day: window.sim.day, coins: window.sim.coins, clock: window.sim.clock });
let phase = 'play';
(async () => {
  ({ phase } = await (await fetch('/continue-config.json', { cache: 'no-store' })).json());
  await until(() => window.quenvaleShell !== undefined);
  await window.quenvaleShell.invoke('ota_confirm');
  await until(() => typeof window.startGame === 'function');
  if (phase === 'play') {
    await window.startGame(true, ${JSON.stringify(playerName)});
    // The opening is skipped as the tutorial's pill does; the first chapter's page holds the world until it is closed.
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
    report('continued', state());
  }
})().catch((error) => report(phase === 'play' ? 'saved' : 'continued', { error: String(error) }));
`;

export default async function gameContinue(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  const home = await freshHome('continue');
  const reports = await reportServer();
  const site = join(home, 'data', appId, 'ota', 'web', bundle);
  const phase = (name: 'play' | 'continue') => writeFile(join(site, 'continue-config.json'), JSON.stringify({ phase: name }));
  let shell: ChildProcess | null = null;
  try {
    await installProbedBundle(home, bundle, probe(reports.port));
    await phase('play');
    shell = startShell(executable, home);
    const saved = (await reports.wait('saved')) as Played;
    await killed(shell);
    assert.equal(saved.error, undefined, saved.error);
    assert.equal(saved.name, playerName);
    assert.ok(saved.clock > 5, `the game ran (clock ${saved.clock})`);

    await phase('continue');
    shell = startShell(executable, home);
    const continued = (await reports.wait('continued')) as Played;
    assert.equal(continued.error, undefined, continued.error);
    assert.deepEqual(
      { name: continued.name, day: continued.day, coins: Math.round(continued.coins) },
      { name: saved.name, day: saved.day, coins: Math.round(saved.coins) },
    );
  } finally {
    if (shell) await killed(shell);
    await reports.close();
    // The web view's helper processes may still be writing their caches for a moment.
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

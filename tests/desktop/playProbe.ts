// The probe of the tests that play a game in the shell and then come back to
// it: it drives the shipped page through its published `startGame` by the
// phase the test writes into the bundle, and reports what it played.

import assert from 'node:assert/strict';
import type { ChildProcess } from 'node:child_process';
import { rm, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { installProbedBundle, reportFunction } from './probedBundle';
import { reportServer, type ReportServer } from './reportServer';
import { freshHome, killed, startShell } from './shellProcess';

/** "play" starts a new game and saves it, "continue" continues the save, "idle" leaves the page alone. */
type Phase = 'play' | 'continue' | 'idle';

/** A game as the probe reports it, "saved" after playing and "continued" after continuing. */
interface Played {
  name: string;
  day: number;
  coins: number;
  clock: number;
  error?: string;
}

const phaseFile = 'probe-phase.json';

/**
 * Reports each load of the page ("loaded", with a count the page keeps in
 * session-free storage) and confirms the trial bundle, so that a later start
 * serves the same page. Then in phase "play" a new game as `playerName` runs
 * until the world clock passes 5 s, the ticker stops (no later save changes
 * what was saved) and the game is saved; in phase "continue" the save is
 * continued.
 */
const probe = (port: number, playerName: string) => `${reportFunction(port)}
window.__noPrologue = true;
const loads = Number(localStorage.getItem('quenvale/probe-loads') ?? '0') + 1;
localStorage.setItem('quenvale/probe-loads', String(loads));
report('loaded', { loads });
const until = (test) => new Promise((resolve) => {
  const timer = setInterval(() => { if (test()) { clearInterval(timer); resolve(); } }, 250);
});
const state = () => ({ name: window.sim.playerName, day: window.sim.day, coins: window.sim.coins, clock: window.sim.clock });
let phase = 'play';
(async () => {
  ({ phase } = await (await fetch('/${phaseFile}', { cache: 'no-store' })).json());
  if (phase === 'idle') return;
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

/** A game played in the shell through the probe, and what the shell did with it. */
export interface PlaySession {
  reports: ReportServer;
  /** Sets the phase the probe takes on the page's next load. */
  phase(phase: Phase): Promise<void>;
  /** Starts the shell; every shell started is killed when the session ends. */
  start(): ChildProcess;
  /** The game the probe saved; fails unless it is the player's and ran past 5 s of world time. */
  saved(): Promise<Played>;
  /** Fails unless the game the probe continued is the `saved` one: the same player, day and cash. */
  continues(saved: Played): Promise<void>;
}

/**
 * Runs `play` on the shipped page installed with the probe as a pending
 * bundle in a fresh home named by `name`, for a player named `playerName`;
 * then ends every shell it started and removes the home.
 */
export async function playSession(
  executable: string,
  name: string,
  playerName: string,
  play: (session: PlaySession) => Promise<void>,
): Promise<void> {
  const home = await freshHome(name);
  const reports = await reportServer();
  const shells: ChildProcess[] = [];
  try {
    const site = await installProbedBundle(home, `${name}-1`, probe(reports.port, playerName));
    await play({
      reports,
      phase: (phase) => writeFile(join(site, phaseFile), JSON.stringify({ phase })),
      start: () => {
        const shell = startShell(executable, home);
        shells.push(shell);
        return shell;
      },
      saved: async () => {
        const saved = (await reports.wait('saved')) as Played;
        assert.equal(saved.error, undefined, saved.error);
        assert.equal(saved.name, playerName);
        assert.ok(saved.clock > 5, `the game ran (clock ${saved.clock})`);
        return saved;
      },
      continues: async (saved) => {
        const continued = (await reports.wait('continued')) as Played;
        assert.equal(continued.error, undefined, continued.error);
        const kept = ({ name, day, coins }: Played) => ({ name, day, coins: Math.round(coins) });
        assert.deepEqual(kept(continued), kept(saved));
      },
    });
  } finally {
    for (const shell of shells) await killed(shell);
    await reports.close();
    // The web view's helper processes may still be writing their caches for a moment.
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

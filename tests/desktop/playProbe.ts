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

/**
 * "play" starts a new game and saves it, "continue" continues the save from
 * the title, "return" waits for the page to go back into the save by itself,
 * "idle" leaves the page alone.
 */
type Phase = 'play' | 'continue' | 'return' | 'idle';

/** A game as the probe reports it, "saved" after playing and "continued" after continuing. */
interface Played {
  name: string;
  /** The game's own id, kept in its books. */
  gid: string;
  day: number;
  coins: number;
  clock: number;
  /** The prompts that were up on the way into the game, by their page ids. */
  prompts: string[];
  error?: string;
}

const phaseFile = 'probe-phase.json';
/** How long a page that returns by itself may take to be back in its game. */
const returnWithinMs = 30_000;
/** What a player would have to answer before playing: the name, the save's update report. */
const promptIds = ['#name-prompt', '#sync-report'];

/**
 * Reports each load of the page ("loaded", with a count the page keeps in
 * session-free storage) and confirms the trial bundle, so that a later start
 * serves the same page. Then in phase "play" a new game as `playerName` runs
 * until the world clock passes 5 s, the ticker stops (no later save changes
 * what was saved) and the game is saved; in phase "continue" the save is
 * continued; in phase "return" nothing is pressed, and the game the page
 * goes into by itself is reported with the prompts it showed on the way.
 */
const probe = (port: number, playerName: string) => `${reportFunction(port)}
window.__noPrologue = true;
const loads = Number(localStorage.getItem('quenvale/probe-loads') ?? '0') + 1;
localStorage.setItem('quenvale/probe-loads', String(loads));
report('loaded', { loads });
const until = (test, limit = Infinity, what = '') => new Promise((resolve, reject) => {
  const end = Date.now() + limit;
  const timer = setInterval(() => {
    if (test()) { clearInterval(timer); resolve(); }
    else if (Date.now() > end) { clearInterval(timer); reject(new Error(what)); }
  }, 250);
});
const prompts = new Set();
const notePrompts = () => ${JSON.stringify(promptIds)}.forEach((id) => document.querySelector(id) && prompts.add(id));
const inGame = () => window.sim && !window.sim.demo;
const state = () => ({ name: window.sim.playerName, gid: window.sim.bookGid(), day: window.sim.day, coins: window.sim.coins, clock: window.sim.clock, prompts: [...prompts] });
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
      return inGame() && window.sim.clock > 5;
    });
    window.app.ticker.stop();
    window.__saveNow();
    await window.__saveFlush();
    report('saved', state());
  } else {
    if (phase === 'continue') await window.startGame(false);
    await until(() => (notePrompts(), inGame()), ${returnWithinMs}, 'the page did not go into the saved game');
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
  /** Fails unless the game the probe continued is the `saved` one (the same game, player, day and cash) and no prompt came on the way. */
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
        const kept = ({ name, gid, day, coins }: Played) => ({ name, gid, day, coins: Math.round(coins) });
        assert.deepEqual(kept(continued), kept(saved));
        assert.deepEqual(continued.prompts, [], 'the way back into the game asked nothing');
      },
    });
  } finally {
    for (const shell of shells) await killed(shell);
    await reports.close();
    // The web view's helper processes may still be writing their caches for a moment.
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

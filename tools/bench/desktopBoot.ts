// `npm run bench:desktop-boot` (after `make native`; the script runs itself
// in a virtual display): how long a player waits for the window, from the shell's
// start, beside a bare PixiJS page served by the same shell on the same
// scheme: when the web view starts the page, the first script message, the
// first paint and the title with its start button, each as a median of fresh
// starts, with the ratios to the bare page's first frame; then the frames
// per second of the street after a new game beside the bare page's. Figures
// to compare, not a test.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { rm } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { installProbedBundle, reportFunction } from '../../tests/desktop/probedBundle';
import { reportServer, type ReportServer } from '../../tests/desktop/reportServer';
import { freshHome, killed, startShell } from '../../tests/desktop/shellProcess';
import { bareSite } from './barePage';
import { median, medianSteps, watchBoot } from './bootMarks';
import { countFrames, FPS_SPAN_MS, NEW_GAME_SETTLE_MS } from './pageFrames';

const defaultShell = fileURLToPath(new URL('../../build/native/quenvale', import.meta.url));
const RUNS = 5;

/** Epoch milliseconds of each step, as the page reports them. */
type Steps = Record<string, number>;

interface Start {
  /** ms since the shell's start. */
  steps: Steps;
  fps: number;
}

/**
 * Runs in the page before its own scripts: reports, in the machine's clock,
 * when the web view started the page, when this first script ran, the web
 * view's first paint and the step named `last`, once `done` answers its time,
 * with the game's own steps where the page noted them; then what `rate`
 * counts of the page's frames per second.
 */
function reportSteps(last: string, done: () => number | undefined, rate: () => Promise<number>): void {
  const origin = performance.timeOrigin;
  const steps: Record<string, number> = { navigation: origin, 'first script': origin + performance.now() };
  // WebKit reports no paint entry for a page that has drawn only its backdrop:
  // the frame after the first one that had the parsed body to show stands for it.
  const watchPaint = () =>
    requestAnimationFrame(() => {
      if (!document.body) return watchPaint();
      requestAnimationFrame(() => (steps['first paint'] = origin + performance.now()));
    });
  watchPaint();
  const wait = () => {
    const at = done();
    if (at === undefined || steps['first paint'] === undefined) return void setTimeout(wait, 10);
    steps[last] = origin + at;
    for (const [step, mark] of Object.entries(window.bootMarks ?? {})) steps[step] ??= origin + mark;
    const { report } = window as unknown as { report(name: string, value: unknown): void };
    report('steps', steps);
    void rate().then((fps) => report('fps', fps));
  };
  wait();
}

/** The game's frames per second on the street, counted by `count` after a new game has settled. */
async function newGameFps(settleMs: number, spanMs: number, count: typeof countFrames): Promise<number> {
  const page = window as unknown as { startGame(fresh: boolean, name: string): Promise<void> };
  await page.startGame(true, 'Bé Na');
  await new Promise((resolve) => setTimeout(resolve, settleMs));
  return count(spanMs);
}

/** The probe's source; `done` and `rate` are the sources of the functions `reportSteps` takes. */
const probe = (port: number, last: string, done: string, rate: string, before = '') =>
  `${reportFunction(port)}window.report = report;\n${before}(${String(reportSteps)})(${JSON.stringify(last)}, ${done}, ${rate});`;

/** One start of the shell on a fresh home holding `install`'s bundle. */
async function start(executable: string, reports: ReportServer, install: (home: string) => Promise<unknown>): Promise<Start> {
  const home = await freshHome('boot');
  await install(home);
  const started = Date.now();
  // Composited, as a player's window is; the tests turn that off only for their screenshots.
  const shell = startShell(executable, home, { WEBKIT_DISABLE_COMPOSITING_MODE: '0' });
  try {
    const steps = (await reports.wait('steps')) as Steps;
    const fps = (await reports.wait('fps')) as number;
    return { steps: Object.fromEntries(Object.entries(steps).map(([step, at]) => [step, at - started])), fps };
  } finally {
    await killed(shell);
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

export async function main(args: string[]): Promise<void> {
  const executable = args[0] ?? defaultShell;
  assert.ok(existsSync(executable), `${executable} is not built: run make native first`);
  assert.ok(process.env.DISPLAY, 'run under a display: npm run bench:desktop-boot');
  const barePage = await bareSite();
  try {
    const bare: Start[] = [];
    const game: Start[] = [];
    for (let i = 0; i <= RUNS; i++) {
      // Each start on a report server of its own, so that no report of one start answers the next.
      const bareReports = await reportServer();
      const bareRun = await start(executable, bareReports, (home) =>
        installProbedBundle(
          home,
          `bare-${i}`,
          probe(bareReports.port, 'first frame', '() => window.bareFirstFrame', `() => window.bareFps(${FPS_SPAN_MS})`),
          barePage,
        ),
      );
      await bareReports.close();
      const gameReports = await reportServer();
      const gameRun = await start(executable, gameReports, (home) =>
        installProbedBundle(
          home,
          `boot-${i}`,
          probe(
            gameReports.port,
            'title drawn',
            "() => window.bootMarks['title drawn']",
            `() => (${String(newGameFps)})(${NEW_GAME_SETTLE_MS}, ${FPS_SPAN_MS}, ${String(countFrames)})`,
            // The new game starts without the first-time prologue, as the browser benchmark's does.
            `window.__noPrologue = true;\n(${String(watchBoot)})();\n`,
          ),
        ),
      );
      await gameReports.close();
      // The first pair warms the machine's caches, as a player's second start would find them.
      if (i === 0) continue;
      bare.push(bareRun);
      game.push(gameRun);
    }
    const b = medianSteps(bare.map((run) => run.steps));
    const g = medianSteps(game.map((run) => run.steps));
    const bareFps = median(bare.map((run) => run.fps));
    const gameFps = median(game.map((run) => run.fps));
    const ms = (value: number | undefined) => (value === undefined ? 'not reported' : `${Math.round(value)} ms`);
    const ratio = (value: number | undefined) => (value === undefined ? '' : ` (×${(value / b['first frame']).toFixed(2)})`);
    console.log(`desktop window, fresh home, median of ${RUNS} starts (ms from the shell's start)`);
    console.log(`  bare PixiJS page: page started ${ms(b.navigation)}, first script ${ms(b['first script'])}, first paint ${ms(b['first paint'])}, first frame ${ms(b['first frame'])}`);
    console.log(`  game: page started ${ms(g.navigation)}, first script ${ms(g['first script'])}, first paint ${ms(g['first paint'])}${ratio(g['first paint'])}, title drawn ${ms(g['title drawn'])}${ratio(g['title drawn'])}`);
    console.log('  game steps (ms from the shell\'s start):');
    for (const step of Object.keys(g).sort((x, y) => g[x] - g[y])) console.log(`    ${step}: ${ms(g[step])}`);
    console.log(`  frames per second after a new game: ${gameFps.toFixed(1)} against the bare page's ${bareFps.toFixed(1)} (×${(gameFps / bareFps).toFixed(2)})`);
  } finally {
    await rm(barePage, { recursive: true, force: true });
  }
}

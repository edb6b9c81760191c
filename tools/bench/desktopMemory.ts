// `npm run bench:desktop` (after `make native`, under a display: the script
// runs itself in a virtual display): the memory of the shell's web process, read
// from /proc, at the title and during an hour of world time played quickly
// (the world stepped faster than real time, every question answered, the
// camera swept along the street), beside what the page counts of its own
// pictures; first the same for a bare PixiJS page in the same shell, what
// the web engine and its renderer hold of their own. Figures to compare, not
// a test.

import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { rm } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { STREET_CARD_ANSWERS } from '../../tests/browser/streetCardAnswers';
import { installProbedBundle, reportFunction } from '../../tests/desktop/probedBundle';
import { reportServer } from '../../tests/desktop/reportServer';
import { freshHome, killed, startShell } from '../../tests/desktop/shellProcess';
import { bareSite } from './barePage';
import { FPS_SPAN_MS } from './pageFrames';
import { playInPage, type PlayPlan, type PlayReport } from './desktop/playInPage';
import { webProcessMemory, type ProcessMemory } from './desktop/webProcessMemory';

const defaultShell = fileURLToPath(new URL('../../build/native/quenvale', import.meta.url));
const HOUR = 3600;
const plan: Omit<PlayPlan, 'port'> = {
  settleMs: 5_000,
  playSeconds: HOUR,
  reportEverySeconds: HOUR / 6,
  moveEverySeconds: 20,
  name: 'Bé Na',
  // The cards over the street, then the day summary and a cut-scene's choice.
  answers: [...STREET_CARD_ANSWERS, ['#ds-start', '#ds-start'], ['#cut-choice', '#cut-choice button:enabled']],
};

const mb = (value: number) => `${Math.round(value)} MB`;
// The web view composites as a player's window does; the tests turn that off only for their screenshots.
const COMPOSITED = { WEBKIT_DISABLE_COMPOSITING_MODE: '0' };

const memoryText = (memory: ProcessMemory) => `RSS ${mb(memory.rssMB)} (peak ${mb(memory.peakMB)}), PSS ${mb(memory.pssMB)}`;

function line(what: string, memory: ProcessMemory | null, page: PlayReport, bare: ProcessMemory | null): string {
  const pictures = page.bakerMB === null ? '' : ` · pictures ${mb(page.bakerMB)} of ${mb(page.budgetMB ?? 0)}, labels ${mb(page.labelMB ?? 0)}`;
  if (!memory) return `  ${what}: no web process found${pictures}`;
  const over = bare ? ` · RSS ${mb(memory.rssMB - bare.rssMB)} over the bare page` : '';
  return `  ${what}: ${memoryText(memory)}${over}${pictures}`;
}

/** The web process of the shell showing the bare page, read after its ticker has run. */
async function bareMemory(executable: string): Promise<ProcessMemory | null> {
  const home = await freshHome('memory-bare');
  const site = await bareSite();
  const reports = await reportServer();
  const probe = `${reportFunction(reports.port)}
const started = () => (window.bareFps ? window.bareFps(${FPS_SPAN_MS}).then(() => report('bare', {})) : setTimeout(started, 50));
started();`;
  await installProbedBundle(home, 'memory-bare', probe, site);
  const shell = startShell(executable, home, COMPOSITED);
  try {
    await reports.wait('bare');
    return webProcessMemory(shell.pid!);
  } finally {
    await killed(shell);
    await reports.close();
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    await rm(site, { recursive: true, force: true });
  }
}

export async function main(args: string[]): Promise<void> {
  const executable = args[0] ?? defaultShell;
  assert.ok(existsSync(executable), `${executable} is not built: run make native first`);
  assert.ok(process.env.DISPLAY, 'run under a display: npm run bench:desktop');
  const bare = await bareMemory(executable);
  const home = await freshHome('memory');
  const reports = await reportServer();
  const probe = `${reportFunction(reports.port)}(${String(playInPage)})(${JSON.stringify({ ...plan, port: reports.port })});`;
  await installProbedBundle(home, 'memory-1', probe);
  const shell = startShell(executable, home, COMPOSITED);
  const started = Date.now();
  try {
    console.log(`web process memory, 1280×800 window, a new game played for ${HOUR / 60} world minutes`);
    console.log(`  bare PixiJS page, its ticker run ${FPS_SPAN_MS / 1000} s: ${bare ? memoryText(bare) : 'no web process found'}`);
    const title = (await reports.wait('title')) as PlayReport;
    console.log(line('title', webProcessMemory(shell.pid!), title, bare));
    let seen = -1;
    for (;;) {
      const next = (await reports.wait('playing', (value) => (value as PlayReport).played > seen || (value as PlayReport).final)) as PlayReport;
      const memory = webProcessMemory(shell.pid!);
      assert.equal(next.error, undefined, next.error);
      seen = next.played;
      console.log(line(`${next.final ? 'after ' : ''}${Math.round(seen / 60)} world minutes (day ${next.day})`, memory, next, bare));
      if (next.final) break;
    }
    console.log(`  (${Math.round((Date.now() - started) / 1000)} s of real time)`);
  } finally {
    await killed(shell);
    await reports.close();
    await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

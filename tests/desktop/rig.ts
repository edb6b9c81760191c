// The loopback HTTPS rig as the maker's host of the desktop tests: started
// with the certificates of the native build's rig folder, scripted by a file
// it reads for every request, and its log of the requests it saw.

import assert from 'node:assert/strict';
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, rename, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { screenshotPath } from '../browser/screenshots';
import { reportServer, type ReportServer } from './reportServer';
import { freshHome, killed, startShell } from './shellProcess';

const repo = join(dirname(fileURLToPath(import.meta.url)), '../..');

export interface Rig {
  port: number;
  ca: string;
  folder: string;
  process: ChildProcess;
}

export interface RecordedRequest {
  method: string;
  host: string;
  path: string;
  headers: [string, string][];
  body_b64: string;
}

/** Starts https_rig.py with its certificates in the build folder's rig folder, as the native rig tests do. */
export async function startRig(buildDir: string): Promise<Rig> {
  const folder = await mkdtemp(join(tmpdir(), 'qnvl-online-rig-'));
  const rig = spawn('python3', [join(repo, 'native/tests/rig/https_rig.py'), folder, join(buildDir, 'tests/rig/rig-certificates')], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [line] = await Promise.race([
    new Promise<string[]>((resolve) => createInterface({ input: rig.stdout! }).once('line', (text) => resolve([text]))),
    new Promise<never>((_, reject) => rig.once('exit', () => reject(new Error('the rig did not start')))),
  ]);
  const { port, ca } = JSON.parse(line) as { port: number; ca: string };
  return { port, ca, folder, process: rig };
}

export async function recorded(rig: Rig): Promise<RecordedRequest[]> {
  const log = join(rig.folder, 'requests.jsonl');
  if (!existsSync(log)) return [];
  return (await readFile(log, 'utf8')).trim().split('\n').filter(Boolean).map((line) => JSON.parse(line) as RecordedRequest);
}

export const header = (request: RecordedRequest, name: string) =>
  request.headers.find(([key]) => key.toLowerCase() === name)?.[1];

/** The request body as the rig received it. */
export const bodyOf = (request: RecordedRequest): Buffer => Buffer.from(request.body_b64, 'base64');

let scriptWrites = 0;

/**
 * Writes the script whole and renames it into place, as the rig reads it for
 * every request; each write has a file of its own, so writers never meet.
 */
export async function writeScript(rig: Rig, script: Record<string, unknown>): Promise<void> {
  const staged = join(rig.folder, `script.json.${++scriptWrites}.tmp`);
  await writeFile(staged, JSON.stringify(script));
  await rename(staged, join(rig.folder, 'script.json'));
}

/** A screenshot of the whole virtual display. */
export async function screenshot(name: string): Promise<void> {
  execFileSync('import', ['-window', 'root', await screenshotPath(name)]);
}

export interface RigRun {
  /** The per-user folders of this run (data, config, cache, home). */
  home: string;
  buildDir: string;
  reports: ReportServer;
  rig: Rig;
  /** Starts the rig shell on this run's folders, its transfers going to the rig. */
  startShell(): ChildProcess;
  /** Stops the shells started, the rig and the report server, and removes the folders. */
  close(): Promise<void>;
}

/** A desktop test's run against the rig: the rig shell built beside `executable`, fresh folders, a report server. */
export async function rigRun(executable: string, name: string): Promise<RigRun> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  const buildDir = dirname(executable);
  const rigShell = join(buildDir, 'quenvale-rig-shell');
  assert.ok(existsSync(rigShell), `${rigShell} is not built: run make native`);
  const home = await freshHome(name);
  const reports = await reportServer();
  const rig = await startRig(buildDir);
  const shells: ChildProcess[] = [];
  return {
    home,
    buildDir,
    reports,
    rig,
    startShell() {
      const shell = startShell(rigShell, home, { QUENVALE_RIG_PORT: String(rig.port), QUENVALE_RIG_CA: rig.ca });
      shells.push(shell);
      return shell;
    },
    async close() {
      for (const shell of shells) await killed(shell);
      rig.process.kill('SIGKILL');
      await reports.close();
      await rm(rig.folder, { recursive: true, force: true });
      // The web view's helper processes may still be writing their caches for a moment.
      await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    },
  };
}

/** Runs `step` again and again, `everyMs` apart, until stopped (answers the rig is to give paths the page makes). */
export function keepAnswering(step: () => Promise<void>, everyMs: number): { stop(): Promise<void> } {
  let going = true;
  let failure: unknown = null;
  const loop = (async () => {
    while (going && failure === null) {
      await step().catch((error: unknown) => (failure = error));
      await new Promise((resolve) => setTimeout(resolve, everyMs));
    }
  })();
  return {
    /** Ends the loop; throws what made a step fail. */
    stop: async () => {
      going = false;
      await loop;
      if (failure !== null) throw failure;
    },
  };
}

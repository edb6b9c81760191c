// NativeSqlStore through the real shell: the executable in a virtual display
// writes qnvl.db in its per-user configuration folder, is killed with SIGKILL
// right after a save pass, and on its next start continues from the newer of
// the database row and the mirror.

import assert from 'node:assert/strict';
import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildStorePage } from '../browser/store-site';

const here = dirname(fileURLToPath(import.meta.url));
const appId = 'com.quenvale.app';
const bundle = 'store-native-1';
const reportLimitMs = 90_000;

/** Collects the page's reports by name. */
async function reportServer() {
  const reports = new Map<string, unknown>();
  const waiters = new Map<string, (value: unknown) => void>();
  const server = createServer((req, res) => {
    let body = '';
    req.on('data', (chunk) => (body += chunk));
    req.on('end', () => {
      const name = (req.url ?? '').replace(/^\/report\//, '');
      const value = JSON.parse(body || 'null');
      reports.set(name, value);
      waiters.get(name)?.(value);
      res.writeHead(204).end();
    });
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const port = (server.address() as { port: number }).port;
  const wait = (name: string) =>
    new Promise<unknown>((resolve, reject) => {
      if (reports.has(name)) return resolve(reports.get(name));
      const timer = setTimeout(() => reject(new Error(`the page sent no "${name}" report`)), reportLimitMs);
      waiters.set(name, (value) => {
        clearTimeout(timer);
        resolve(value);
      });
    });
  return { port, wait, close: () => new Promise<void>((resolve) => server.close(() => resolve())) };
}

function startShell(executable: string, home: string): ChildProcess {
  const env: NodeJS.ProcessEnv = {};
  for (const [name, value] of Object.entries(process.env)) {
    if (!name.startsWith('XDG_') && name !== 'HOME') env[name] = value;
  }
  Object.assign(env, {
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CONFIG_HOME: join(home, 'config'),
    XDG_CACHE_HOME: join(home, 'cache'),
    HOME: join(home, 'home'),
  });
  return spawn(executable, [], { env, stdio: 'ignore' });
}

function killed(shell: ChildProcess): Promise<void> {
  return new Promise((resolve) => {
    if (shell.exitCode !== null || shell.signalCode !== null) return resolve();
    shell.once('exit', () => resolve());
    shell.kill('SIGKILL');
  });
}

export default async function storeNative(executable: string): Promise<void> {
  assert.ok(process.env.DISPLAY, 'run under a display: xvfb-run -a node tests/desktop/run.mjs');
  const home = await mkdtemp(join(tmpdir(), 'qnvl-desktop-store-'));
  const reports = await reportServer();
  const site = join(home, 'data', appId, 'ota', 'web', bundle);
  let shell: ChildProcess | null = null;
  try {
    await mkdir(join(home, 'data', appId, 'ota'), { recursive: true });
    await buildStorePage(site, join(here, 'store-native-page.ts'));
    await writeFile(
      join(home, 'data', appId, 'ota', 'state.json'),
      JSON.stringify({ current: null, previous: null, pending: bundle, trial: null }),
    );
    for (const dir of ['data', 'config', 'cache', 'home']) await mkdir(join(home, dir), { recursive: true });
    const older = JSON.stringify({ v: 4, name: 'Tèo', day: 3, coins: 120 });
    const newer = JSON.stringify({ v: 4, name: 'Tèo', day: 4, coins: 95, clock: 200 });
    const config = (phase: string) => writeFile(join(site, 'store-config.json'), JSON.stringify({ port: reports.port, phase, saves: [older, newer] }));

    await config('write');
    shell = startShell(executable, home);
    const written = (await reports.wait('written')) as { kind: string; error?: string };
    await killed(shell);
    assert.equal(written.error, undefined, written.error);
    assert.equal(written.kind, 'sqlite-native');
    assert.ok(existsSync(join(home, 'config', appId, 'qnvl.db')), 'qnvl.db is not in the configuration folder');

    await config('read');
    shell = startShell(executable, home);
    const read = (await reports.wait('read')) as {
      kind: string;
      error?: string;
      info: { schema: number; skipped: string[] };
      best: { core: string; from: string } | null;
      row: { core: string; day: number } | null;
    };
    assert.equal(read.error, undefined, read.error);
    assert.equal(read.kind, 'sqlite-native');
    assert.deepEqual(read.info.skipped, []);
    assert.equal(read.info.schema, 2);
    assert.equal(read.row?.core, newer);
    assert.equal(read.best?.core, newer);
  } finally {
    if (shell) await killed(shell);
    await reports.close();
    await rm(home, { recursive: true, force: true });
  }
}

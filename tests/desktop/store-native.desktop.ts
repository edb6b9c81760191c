// NativeSqlStore through the real shell: the executable in a virtual display
// writes qnvl.db in its per-user configuration folder, is killed with SIGKILL
// right after a save pass, and on its next start continues from the newer of
// the database row and the mirror.

import assert from 'node:assert/strict';
import type { ChildProcess } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildStorePage } from '../browser/store-site';
import { reportServer } from './reportServer';
import { killed, startShell } from './shellProcess';

const here = dirname(fileURLToPath(import.meta.url));
const appId = 'com.quenvale.app';
const bundle = 'store-native-1';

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

// The shell executable started with per-user folders of a test's own.

import { spawn, type ChildProcess } from 'node:child_process';
import { mkdir, mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

/** A new temporary folder holding the shell's per-user folders (data, config, cache, home). */
export async function freshHome(name: string): Promise<string> {
  const home = await mkdtemp(join(tmpdir(), `qnvl-desktop-${name}-`));
  for (const dir of ['data', 'config', 'cache', 'home']) await mkdir(join(home, dir), { recursive: true });
  return home;
}

/** Starts `executable` with XDG_* and HOME inside `home`, and any further variables. */
export function startShell(executable: string, home: string, extra: NodeJS.ProcessEnv = {}): ChildProcess {
  const env: NodeJS.ProcessEnv = {};
  for (const [name, value] of Object.entries(process.env)) {
    if (!name.startsWith('XDG_') && name !== 'HOME') env[name] = value;
  }
  Object.assign(env, {
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CONFIG_HOME: join(home, 'config'),
    XDG_CACHE_HOME: join(home, 'cache'),
    HOME: join(home, 'home'),
    // Composited web views paint where a screenshot of the virtual display does not see them.
    WEBKIT_DISABLE_COMPOSITING_MODE: '1',
    ...extra,
  });
  return spawn(executable, [], { env, stdio: 'ignore' });
}

/** Ends the process at once (as a crash or a power cut would) and waits for it. */
export function killed(shell: ChildProcess): Promise<void> {
  return new Promise((resolve) => {
    if (shell.exitCode !== null || shell.signalCode !== null) return resolve();
    shell.once('exit', () => resolve());
    shell.kill('SIGKILL');
  });
}

// The shell executable started with per-user folders of a test's own.

import { spawn, type ChildProcess } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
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

/** The ids of the processes below `root`, read from /proc. */
function descendants(root: number): number[] {
  const parents = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      // The command name in parentheses may hold blanks; the parent's id is the second field after it.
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

/** The WebKit web processes below the shell `shell`. */
export function webProcesses(shell: number): number[] {
  // By its name: a sandbox's launcher names the web process among its arguments.
  return descendants(shell).filter((pid) => {
    try {
      return readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces');
    } catch {
      return false;
    }
  });
}

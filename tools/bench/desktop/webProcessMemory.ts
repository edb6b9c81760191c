// The memory of the web view's page process, read from /proc: the shell
// starts WebKit's helper processes, and the page (its script, canvases and
// WebGL textures) lives in the web process among them.

import { readFileSync } from 'node:fs';
import { webProcesses } from '../../../tests/desktop/shellProcess';

export interface ProcessMemory {
  pid: number;
  /** Resident set, in megabytes (10^6 bytes). */
  rssMB: number;
  /** Proportional set: shared pages split among the processes that map them. */
  pssMB: number;
  /** The highest resident set so far. */
  peakMB: number;
}

const MB = 1_000_000;

function read(path: string): string | null {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return null;
  }
}

/** A `kB` field of a /proc status or smaps text, in megabytes. */
function kilobytes(text: string, field: string): number {
  const match = new RegExp(`^${field}:\\s+(\\d+) kB`, 'm').exec(text);
  return match ? (Number(match[1]) * 1024) / MB : 0;
}

/** The page's web process below the shell `shell`, or null while it has none. */
export function webProcessMemory(shell: number): ProcessMemory | null {
  for (const pid of webProcesses(shell)) {
    const status = read(`/proc/${pid}/status`);
    if (!status) continue;
    return {
      pid,
      rssMB: kilobytes(status, 'VmRSS'),
      pssMB: kilobytes(read(`/proc/${pid}/smaps_rollup`) ?? '', 'Pss'),
      peakMB: kilobytes(status, 'VmHWM'),
    };
  }
  return null;
}

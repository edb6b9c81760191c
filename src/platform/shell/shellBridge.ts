// The shell's command bridge, which the desktop shell defines on the window
// before the page's scripts run; nothing else defines it.

export interface ShellBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
}

/** The bridge of this page, or null outside the desktop shell. */
export function shellBridge(): ShellBridge | null {
  const bridge = (globalThis as { quenvaleShell?: ShellBridge }).quenvaleShell;
  return bridge && typeof bridge.invoke === 'function' ? bridge : null;
}

/** True when the page runs inside the native desktop shell. */
export function inNativeShell(): boolean {
  return shellBridge() !== null;
}

/** The text of a failure: the shell rejects with plain texts, the page's own code with errors. */
export function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

// Calls into the shell by command name. Loaded on demand by the modules that
// call the shell only now and then (the fetch bridge, the link opener).

import { shellBridge } from './shellBridge';

/** The command's JSON result; rejects with the shell's error text, or when there is no shell. */
export function invoke(cmd: string, args: Record<string, unknown> = {}): Promise<unknown> {
  const bridge = shellBridge();
  if (!bridge) return Promise.reject(`command ${cmd} not found: no shell`);
  return bridge.invoke(cmd, args);
}

/** The shell application's own version ("0.1.8"), not the web build's id. */
export async function getVersion(): Promise<string> {
  return String(await invoke('app:version'));
}

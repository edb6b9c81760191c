// Opening pages outside the game: counted, the game saved and paused first,
// and inside the shell opened in the system's browser.

import { track } from '../../analytics';
import { inNativeShell } from '../../shell';
import { beforeLeave } from './beforeLeave';

const fromLength = 40;
const pathLength = 60;

/** Counts a click on an outside link. */
export function countOutbound(url: string, from: string): void {
  let domain = 'invalid';
  let path = '';
  try {
    const parsed = new URL(url, location.href);
    domain = parsed.hostname.replace(/^www\./, '');
    path = parsed.pathname.slice(0, pathLength);
  } catch {
    // Counted as an address that does not parse.
  }
  track('outbound_click', { from: from.slice(0, fromLength), link_domain: domain, link_path: path, transport_type: 'beacon' });
}

const openInNewWindow = (url: string): void => void window.open(url, '_blank', 'noopener');

/** Opens the link outside the game: the shell's opener, or a new window where that refuses. */
export async function openOutside(url: string): Promise<void> {
  if (!inNativeShell()) return openInNewWindow(url);
  try {
    const { invoke } = await import('../../shell');
    await invoke('open_link', { url: new URL(url, location.href).href });
  } catch {
    openInNewWindow(url);
  }
}

/** Counts the click, runs the before-leave hook, opens the link. */
export function openExternal(url: string, from = 'unknown'): void {
  countOutbound(url, from);
  beforeLeave();
  void openOutside(url);
}

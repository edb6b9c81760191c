// Stand-ins for what the online services meet in a page: the shell's bridge
// (recording every call), the network, the browser's state.

import { vi } from 'vitest';

export interface ShellCall {
  cmd: string;
  args: Record<string, unknown>;
}

type ShellAnswer = (cmd: string, args: Record<string, unknown>) => unknown;

/** Puts a recording shell bridge on the window; its answers come from `answer` (a throw rejects with that text). */
export function fakeShell(answer: ShellAnswer = () => null): { calls: ShellCall[]; names: () => string[] } {
  const calls: ShellCall[] = [];
  const invoke = async (cmd: string, args: Record<string, unknown> = {}) => {
    calls.push({ cmd, args });
    return answer(cmd, args);
  };
  Object.defineProperty(window, 'quenvaleShell', { value: Object.freeze({ invoke }), configurable: true });
  return { calls, names: () => calls.map((call) => call.cmd) };
}

export interface FetchCall {
  url: string;
  init: RequestInit | undefined;
}

type Route = (url: string, init: RequestInit | undefined) => Response | Promise<Response>;

/** Replaces the page's fetch with one answering from `route`, and records the requests. */
export function fakeFetch(route: Route = () => new Response('', { status: 404 })): { calls: FetchCall[]; urls: () => string[] } {
  const calls: FetchCall[] = [];
  const fetch = vi.fn(async (input: RequestInfo | URL, init?: RequestInit) => {
    const url = typeof input === 'string' ? input : input instanceof URL ? input.href : input.url;
    calls.push({ url, init });
    return route(url, init);
  });
  vi.stubGlobal('fetch', fetch);
  return { calls, urls: () => calls.map((call) => call.url) };
}

export const jsonReply = (value: unknown, status = 200): Response =>
  new Response(JSON.stringify(value), { status, headers: { 'content-type': 'application/json' } });

export function setOnline(online: boolean): void {
  Object.defineProperty(navigator, 'onLine', { value: online, configurable: true });
}

export function setUserAgent(ua: string): void {
  Object.defineProperty(navigator, 'userAgent', { value: ua, configurable: true });
}

export const windowsAgent =
  'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36 Edg/126.0';
export const linuxShellAgent = 'Mozilla/5.0 (X11; Ubuntu; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)';
export const androidAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/126.0 Mobile Safari/537.36';
export const iphoneAgent = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148';

/** A fresh page: no storage, no shell, nothing on the body, online, a plain user agent, real timers. */
export function resetPage(): void {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.resetModules();
  vi.clearAllMocks();
  localStorage.clear();
  document.body.replaceChildren();
  for (const script of document.head.querySelectorAll('script')) script.remove();
  delete (window as { quenvaleShell?: unknown }).quenvaleShell;
  delete (window as { __qnvlNet?: unknown }).__qnvlNet;
  setOnline(true);
  setUserAgent(linuxShellAgent);
  history.replaceState(null, '', '/');
}

/** Lets pending promise callbacks run (under fake timers too). */
export async function settle(): Promise<void> {
  for (let i = 0; i < 10; i++) await Promise.resolve();
}

/** Waits for a check to pass, long enough for a loaded machine (PBKDF2, gzip and module loads take their time there). */
export const eventually = <T>(check: () => T | Promise<T>): Promise<T> => vi.waitFor(check, { timeout: 15_000, interval: 20 });

// The maker's transfer endpoints.

import { apiBase } from '../online/apiBase';

export const transferUrl = (path = ''): string => `${apiBase()}/api/transfer${path}`;

/** A request aborted after `ms`; `aborted` tells a time-out from other failures. */
export async function timedFetch(url: string, init: RequestInit, ms: number): Promise<{ response: Response | null; aborted: boolean }> {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), ms);
  try {
    return { response: await fetch(url, { ...init, signal: abort.signal }), aborted: false };
  } catch {
    return { response: null, aborted: abort.signal.aborted };
  } finally {
    clearTimeout(timer);
  }
}

/** Tells the server without waiting; its answer changes nothing here. */
export function notifyServer(path: string, body?: unknown): void {
  fetch(transferUrl(path), {
    method: 'POST',
    headers: body === undefined ? undefined : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  }).catch(() => {});
}

export const offline = (): boolean => globalThis.navigator?.onLine === false;

// The maker's transfer endpoints.

import { apiBase, makerFetch } from '../online';

/** A transfer endpoint's path on the maker's origin. */
export const transferPath = (path = ''): string => `/api/transfer${path}`;

/** A build without a maker's host has no server to leave a game on. */
export const noTransferServer = (): boolean => apiBase() === null;

/** A transfer request aborted after `ms`; `aborted` tells a time-out from other failures. */
export async function timedFetch(path: string, init: RequestInit, ms: number): Promise<{ response: Response | null; aborted: boolean }> {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), ms);
  try {
    return { response: await makerFetch(transferPath(path), { ...init, signal: abort.signal }), aborted: false };
  } catch {
    return { response: null, aborted: abort.signal.aborted };
  } finally {
    clearTimeout(timer);
  }
}

/** Tells the server without waiting; its answer changes nothing here. */
export function notifyServer(path: string, body?: unknown): void {
  makerFetch(transferPath(path), {
    method: 'POST',
    headers: body === undefined ? undefined : { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  }).catch(() => {});
}

export const offline = (): boolean => globalThis.navigator?.onLine === false;

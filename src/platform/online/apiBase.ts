import { makerHost } from '../site';

/** The port of the web edition's local preview, which serves the maker's paths itself. */
const localApiPort = '8787';

/** Where a page asks for the maker's paths: see `apiBase`. */
export function apiOriginFor(host: string, here: Pick<Location, 'hostname' | 'port'> | undefined): string | null {
  if (here && ((host !== '' && here.hostname === host) || here.port === localApiPort)) return '';
  return host === '' ? null : `https://${host}`;
}

/**
 * The origin of every "/api/" path: the page's own on the maker's host (and
 * on the local preview port), else the maker's. Inside the shell it is always
 * the maker's absolute origin, which the fetch bridge carries. Null in a
 * build without a maker's host: there is no server to ask, and the game
 * plays offline.
 */
export const apiBase = (): string | null => apiOriginFor(makerHost, globalThis.location);

/** The message of a request that was never sent because the build has no maker's host. */
export const noMakerHost = 'no maker host';

/**
 * Fetches one of the maker's paths. Without a maker's host nothing is sent:
 * the promise rejects as a fetch does offline, so every caller takes its
 * quiet offline path.
 */
export function makerFetch(path: string, init?: RequestInit): Promise<Response> {
  const base = apiBase();
  if (base === null) return Promise.reject(new TypeError(noMakerHost));
  return fetch(`${base}${path}`, init);
}

/** The maker's absolute origin, whatever page this is; null without a maker's host. */
export const makerOrigin = (): string | null => (makerHost === '' ? null : `https://${makerHost}`);

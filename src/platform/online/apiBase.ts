import { makerHost } from '../site';

/** The port of the web edition's local preview, which serves the maker's paths itself. */
const localApiPort = '8787';

/**
 * The origin of every "/api/" path: the page's own on the maker's host (and
 * on the local preview port), else the maker's. Inside the shell it is always
 * the maker's absolute origin, which the fetch bridge carries.
 */
export function apiBase(): string {
  const here = globalThis.location;
  if (here && (here.hostname === makerHost || here.port === localApiPort)) return '';
  return `https://${makerHost}`;
}

/** The maker's absolute origin, whatever page this is. */
export const makerOrigin = (): string => `https://${makerHost}`;

// Hands the configuration's catalog to the page's lists of gift codes,
// investor links and community links: now, and again with every fresh record
// that carries one.

import { setCommunityLinks } from './communityLinks';
import { cachedRemoteConfig } from './cachedRemoteConfig';
import { builtInCommunityLinks, builtInShareLinks } from './defaultRemoteConfig';
import { onRemoteConfig } from './fetchRemoteConfig';
import { setRemoteCodes, setShareLinks } from './pageLists';
import type { CommunityLinks, RemoteConfig } from './RemoteConfig';

const isHttps = (value: unknown): value is string => typeof value === 'string' && value.startsWith('https://');

function communityLinksOf(links: unknown): CommunityLinks {
  const chosen: CommunityLinks = { ...builtInCommunityLinks };
  if (links && typeof links === 'object') {
    for (const kind of Object.keys(builtInCommunityLinks) as (keyof CommunityLinks)[]) {
      const link = (links as Record<string, unknown>)[kind];
      if (isHttps(link)) chosen[kind] = link;
    }
  }
  return chosen;
}

/** Applies a record's catalog; a record without one changes nothing, a null one restores the built-in tables. */
export function applyCatalog(config: RemoteConfig): void {
  if (config.catalog === undefined) return;
  const catalog = config.catalog ?? {};
  setRemoteCodes(Array.isArray(catalog.codes) ? catalog.codes : null);
  const angel = Array.isArray(catalog.angel) ? catalog.angel.filter(isHttps) : [];
  setShareLinks(angel.length > 0 ? angel : [...builtInShareLinks]);
  setCommunityLinks(communityLinksOf(catalog.links));
}

/** Called once by the start-up. */
export function watchCatalog(): void {
  applyCatalog(cachedRemoteConfig());
  onRemoteConfig(applyCatalog);
}

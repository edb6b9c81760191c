import { builtInCommunityLinks } from './defaultRemoteConfig';

export type CommunityKind = keyof typeof builtInCommunityLinks;

const kinds = Object.keys(builtInCommunityLinks) as CommunityKind[];
let links: Record<CommunityKind, string> = { ...builtInCommunityLinks };

/** Takes the remote catalog's post links over the built-in ones, kind by kind, where they are https addresses. */
export function setCommunityLinks(given: Partial<Record<string, unknown>> | null | undefined): void {
  links = { ...builtInCommunityLinks };
  for (const kind of kinds) {
    const link = given?.[kind];
    if (typeof link === 'string' && link.startsWith('https://')) links[kind] = link;
  }
}

/** The community post of a kind ("cert", "reloc", "attp" or "reward"). */
export function communityLink(kind: string): string {
  return links[kind as CommunityKind] ?? links.cert;
}

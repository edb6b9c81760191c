// The configuration the game ships with, used whenever none was fetched or
// the stored one cannot be read. The code hashes are the built-in gift codes
// hashed with the code salt, so the published table and this one agree.

import { builtInShareLinks } from '../../../world';
import type { Catalog, CommunityLinks, RemoteConfig } from './RemoteConfig';

/** The investor's share links are the world's. */
export { builtInShareLinks };

const communityPost = 'https://www.facebook.com/groups/quenvale.hoi/posts/1840726633590117';

/** The community post links by kind. */
export const builtInCommunityLinks: Readonly<Required<CommunityLinks>> = Object.freeze({
  cert: communityPost,
  reloc: communityPost,
  attp: communityPost,
  reward: 'https://www.facebook.com/groups/quenvale.hoi/posts/1851379052524875',
});

function defaultCatalog(): Catalog {
  return {
    codes: [
      { h: '5ha71blt1l', amount: 1000, note: 'Vốn mồi khởi nghiệp' },
      { h: 'gx2j1ilnvl', amount: 2000, note: 'Tiếp sức vỉa hè' },
      { h: '1us1euddum1', amount: 3000, note: 'Quà nhóm Hội Vé Số Quenvale' },
      { h: '2bfcr0ofov0', amount: 5000, note: 'Mở rộng đế chế' },
      { h: '1f3t7nnbs4r', amount: 10000, note: 'Tavinor rót vốn lớn' },
    ],
    angel: [...builtInShareLinks],
    links: { ...builtInCommunityLinks },
  };
}

/** A fresh copy of the built-in record, so no caller can change the next one. */
export function defaultRemoteConfig(): RemoteConfig {
  return {
    at: 1_790_769_332_171,
    stable: null,
    ota: null,
    minBuild: null,
    suspend: null,
    gifts: [{ id: 'can-bang-2026-09-30', amount: 500, note: 'Quà cân bằng game: 500k bỏ túi, bán tiếp nha vé số thủ!' }],
    catalog: defaultCatalog(),
    moveDeadline: 1_790_765_484_340,
  };
}

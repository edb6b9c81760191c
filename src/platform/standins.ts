// Operations of other parts of the game that the online services call and
// that are not built yet. Each has the signature of the real one; when that
// one lands, its module takes the place of the stand-in here.

// The gift codes' and the investor links' setters are the world's own.
export { setRemoteCodes, type RemoteCodeEntry } from '../world/business/giftCodes';
export { setShareLinks } from '../world/social/angel/shareLinks';

// Landed: the HUD's notice queue and safe-area insets, the notices' community links.
export { noticeQueue } from '../hud/overlays/noticeQueue';
export { safeInsets, type Insets } from '../hud/kit/safeInsets';
export { setCommunityLinks } from '../hud/notices/communityLinks';

/** The community post links by kind. */
export type CommunityLinks = Partial<Record<'cert' | 'reloc' | 'attp' | 'reward', string>>;


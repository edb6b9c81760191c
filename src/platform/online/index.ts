// Online services: the fetch bridge, the remote configuration and its
// catalog, identity and per-device state, the maintenance pause and
// bulletins, and outside links.

export { apiBase, makerFetch, makerOrigin } from './apiBase';
export type { RemoteConfig, RemoteCodeEntry, Suspend, Gift, Bulletin, OtaRecord, Catalog } from './remoteConfig/RemoteConfig';
export { defaultRemoteConfig, builtInShareLinks, builtInCommunityLinks } from './remoteConfig/defaultRemoteConfig';
export { cachedRemoteConfig } from './remoteConfig/cachedRemoteConfig';
export { fetchRemoteConfig, onRemoteConfig } from './remoteConfig/fetchRemoteConfig';
export { startRemoteConfig } from './remoteConfig/startRemoteConfig';
export { buildStamp, isMandatoryUpdate } from './remoteConfig/buildStamp';
export { activeSuspend } from './remoteConfig/activeSuspend';
export { watchCatalog } from './remoteConfig/watchCatalog';
export { pageRemoteCodes, pageShareLinks } from './remoteConfig/pageLists';
export { detectModel } from './identity/detectModel';
export { playerUid, registerPlayer, ensurePlayerUid, setAnalyticsUser } from './identity/registerPlayer';
export { devState, onDevState, watchDevState, deviceHash, type DevState } from './identity/devState';
export { showSuspend } from './notices/showSuspend';
export { openBulletin } from './notices/openBulletin';
export { watchBulletins } from './notices/watchBulletins';
export { setBeforeLeave, beforeLeave } from './links/beforeLeave';
export { openExternal } from './links/openExternal';
export { trackLinkClicks } from './links/trackLinkClicks';
export { showAbout } from './links/showAbout';
export { inNativeShell } from '../shell';
export * from './storageKeys';
export { communityLink, setCommunityLinks } from './remoteConfig/communityLinks';
export type { CommunityKind } from './remoteConfig/communityLinks';
export { replyObject } from './replyObject';

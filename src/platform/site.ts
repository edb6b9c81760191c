// The web client's build id and build settings (tools/site/), compiled in by
// the build. A bundle made without them (a test page) reads empty texts.

declare const __QNVL_BUILD_ID__: string;
declare const __QNVL_MAKER_HOST__: string;
declare const __QNVL_ANALYTICS_ID__: string;
declare const __QNVL_TAG_URL__: string;
declare const __QNVL_VAPID_KEY__: string;
declare const __QNVL_FORMER_HOST__: string;

/**
 * This build's id: version, "+", source revision, ".dirty." and the build
 * time as yyyymmdd-hhmmss (UTC). Only its trailing stamp is ever compared.
 */
export const BUILD_ID: string = typeof __QNVL_BUILD_ID__ === 'string' ? __QNVL_BUILD_ID__ : '';
/** The maker's host name; empty in a build without one. */
export const makerHost: string = typeof __QNVL_MAKER_HOST__ === 'string' ? __QNVL_MAKER_HOST__ : '';
/** The analytics measurement id; empty in a build without analytics. */
export const analyticsId: string = typeof __QNVL_ANALYTICS_ID__ === 'string' ? __QNVL_ANALYTICS_ID__ : '';
/** The analytics tag's script address, without its query. */
export const tagUrl: string = typeof __QNVL_TAG_URL__ === 'string' ? __QNVL_TAG_URL__ : '';
/** The push sender's public key (base64url of an uncompressed P-256 point); empty: no web push. */
export const vapidKey: string = typeof __QNVL_VAPID_KEY__ === 'string' ? __QNVL_VAPID_KEY__ : '';
/** The host the web edition used to be served from; empty in a build that has none. */
export const formerHost: string = typeof __QNVL_FORMER_HOST__ === 'string' ? __QNVL_FORMER_HOST__ : '';

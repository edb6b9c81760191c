// The web client's build settings, read from the environment when a build
// starts: all of them are public (they end up in the page), unlike the
// shell's site settings file, which holds keys.
//
//   QUENVALE_HOST          the maker's host name ("api.example.vn"); empty: no online request is made
//   QUENVALE_ANALYTICS_ID  the analytics measurement id; empty: no analytics
//   QUENVALE_TAG_URL       the analytics tag's script address (its id goes in the query)
//   QUENVALE_VAPID_KEY     the push sender's public key (87 characters of base64url); empty: no web push
//   QUENVALE_FORMER_HOST   the host the web edition used to be served from; empty: no move off it

export interface WebSiteSettings {
  host: string;
  analyticsId: string;
  tagUrl: string;
  vapidKey: string;
  formerHost: string;
}

export const defaultTagUrl = 'https://www.googletagmanager.com/gtag/js';

const hostForm = /^([a-z0-9]([a-z0-9.-]*[a-z0-9])?)?$/;
const idForm = /^[A-Za-z0-9-]*$/;
const tagForm = /^(https:\/\/|\/)[^\s?#]*$/;
/** An uncompressed P-256 point (65 bytes, the first 0x04) in unpadded base64url. */
const vapidForm = /^(B[A-Za-z0-9_-]{86})?$/;

function checked(name: string, value: string, form: RegExp, what: string): string {
  if (!form.test(value)) throw new Error(`${name} is not ${what}`);
  return value;
}

/** The settings in `env`, each checked for its form (a value is never printed). */
export function webSiteSettings(env: NodeJS.ProcessEnv = process.env): WebSiteSettings {
  return {
    host: checked('QUENVALE_HOST', env.QUENVALE_HOST ?? '', hostForm, 'a lower-case host name'),
    analyticsId: checked('QUENVALE_ANALYTICS_ID', env.QUENVALE_ANALYTICS_ID ?? '', idForm, 'a measurement id'),
    tagUrl: checked('QUENVALE_TAG_URL', env.QUENVALE_TAG_URL || defaultTagUrl, tagForm, 'an https or site address without a query'),
    vapidKey: checked('QUENVALE_VAPID_KEY', env.QUENVALE_VAPID_KEY ?? '', vapidForm, 'a base64url P-256 public key'),
    formerHost: checked('QUENVALE_FORMER_HOST', env.QUENVALE_FORMER_HOST ?? '', hostForm, 'a lower-case host name'),
  };
}

// The web client's build settings, read from the environment when a build
// starts: all three are public (they end up in the page), unlike the shell's
// site settings file, which holds keys.
//
//   QUENVALE_HOST          the maker's host name ("api.example.vn"); empty: no online services answer
//   QUENVALE_ANALYTICS_ID  the analytics measurement id; empty: no analytics
//   QUENVALE_TAG_URL       the analytics tag's script address (its id goes in the query)

export interface WebSiteSettings {
  host: string;
  analyticsId: string;
  tagUrl: string;
}

export const defaultTagUrl = 'https://www.googletagmanager.com/gtag/js';

const hostForm = /^([a-z0-9]([a-z0-9.-]*[a-z0-9])?)?$/;
const idForm = /^[A-Za-z0-9-]*$/;
const tagForm = /^(https:\/\/|\/)[^\s?#]*$/;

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
  };
}

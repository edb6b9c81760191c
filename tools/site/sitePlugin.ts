import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import type { Plugin } from 'vite';
import { webSiteSettings, type WebSiteSettings } from './webSiteSettings.ts';

/** The core level of the desktop shell this build is made for. */
const coreLevel = 1;

export interface SitePluginOptions {
  /** Settings taken instead of the environment's (tests). */
  settings?: Partial<WebSiteSettings>;
  /** The build time written into the build id; the moment of the build by default. */
  builtAt?: Date;
  /** The source revision; the checkout's short commit by default. */
  revision?: string;
}

const packageVersion = (): string =>
  (JSON.parse(readFileSync(new URL('../../package.json', import.meta.url), 'utf8')) as { version: string }).version;

function checkoutRevision(): string {
  try {
    return execFileSync('git', ['rev-parse', '--short', 'HEAD'], {
      cwd: new URL('.', import.meta.url),
      encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore'],
    }).trim();
  } catch {
    return 'nogit';
  }
}

/** The build time in UTC as yyyymmdd-hhmmss. */
export function buildTimeStamp(at: Date): string {
  const iso = at.toISOString();
  return `${iso.slice(0, 10).replaceAll('-', '')}-${iso.slice(11, 19).replaceAll(':', '')}`;
}

/** The build id: version, "+", revision, ".dirty." and the build time stamp. */
export function buildIdOf(version: string, revision: string, at: Date): string {
  return `${version}+${revision}.dirty.${buildTimeStamp(at)}`;
}

/**
 * The page's build settings and build id: compiled into the scripts as
 * constants, and the id also written as /version.json, the record the web
 * edition's update check reads.
 */
export function sitePlugin(options: SitePluginOptions = {}): Plugin {
  const settings = { ...webSiteSettings(), ...options.settings };
  const builtAt = options.builtAt ?? new Date();
  const build = buildIdOf(packageVersion(), options.revision ?? checkoutRevision(), builtAt);
  return {
    name: 'quenvale-site',
    config() {
      return {
        define: {
          __QNVL_BUILD_ID__: JSON.stringify(build),
          __QNVL_MAKER_HOST__: JSON.stringify(settings.host),
          __QNVL_ANALYTICS_ID__: JSON.stringify(settings.analyticsId),
          __QNVL_TAG_URL__: JSON.stringify(settings.tagUrl),
          __QNVL_VAPID_KEY__: JSON.stringify(settings.vapidKey),
          __QNVL_FORMER_HOST__: JSON.stringify(settings.formerHost),
        },
      };
    },
    generateBundle() {
      const record = { build, builtAt: builtAt.toISOString(), base: '/', core: coreLevel };
      this.emitFile({ type: 'asset', fileName: 'version.json', source: `${JSON.stringify(record)}\n` });
    },
  };
}

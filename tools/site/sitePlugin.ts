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
  /** Whether the build holds changes no commit has; by default, whether the checkout's tracked files differ from it. */
  dirty?: boolean;
}

const packageVersion = (): string =>
  (JSON.parse(readFileSync(new URL('../../package.json', import.meta.url), 'utf8')) as { version: string }).version;

const here = new URL('.', import.meta.url);

const git = (args: string[], cwd: string | URL = here): string =>
  execFileSync('git', args, { cwd, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();

function checkoutRevision(): string {
  try {
    return git(['rev-parse', '--short', 'HEAD']);
  } catch {
    return 'nogit';
  }
}

/**
 * A build from changed tracked files is no commit's build. Untracked files
 * (a local .env, build output, screenshots) are not part of the source, so
 * they leave a build clean; outside a checkout nothing tells, so it is dirty.
 */
export function checkoutDirty(cwd: string | URL = here): boolean {
  try {
    return git(['status', '--porcelain', '--untracked-files=no'], cwd) !== '';
  } catch {
    return true;
  }
}

/** The build time in UTC as yyyymmdd-hhmmss. */
export function buildTimeStamp(at: Date): string {
  const iso = at.toISOString();
  return `${iso.slice(0, 10).replaceAll('-', '')}-${iso.slice(11, 19).replaceAll(':', '')}`;
}

/** The build id: version, "+", revision, ".dirty." when the build holds uncommitted changes (else "."), and the build time stamp. */
export function buildIdOf(version: string, revision: string, at: Date, dirty: boolean): string {
  return `${version}+${revision}${dirty ? '.dirty.' : '.'}${buildTimeStamp(at)}`;
}

/**
 * The page's build settings and build id: compiled into the scripts as
 * constants, and the id also written as /version.json, the record the web
 * edition's update check reads.
 */
export function sitePlugin(options: SitePluginOptions = {}): Plugin {
  const settings = { ...webSiteSettings(), ...options.settings };
  const builtAt = options.builtAt ?? new Date();
  const build = buildIdOf(packageVersion(), options.revision ?? checkoutRevision(), builtAt, options.dirty ?? checkoutDirty());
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

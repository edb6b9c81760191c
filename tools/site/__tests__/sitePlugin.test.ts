import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { buildIdOf, buildTimeStamp, checkoutDirty, sitePlugin } from '../sitePlugin.ts';
import { defaultTagUrl, webSiteSettings } from '../webSiteSettings.ts';

describe('the build id', () => {
  test('is version, revision, ".dirty." for uncommitted changes, and the UTC build time', () => {
    const at = new Date('2026-09-30T11:58:19.680Z');
    expect(buildTimeStamp(at)).toBe('20260930-115819');
    expect(buildIdOf('0.1.0', 'cfc729a', at, true)).toBe('0.1.0+cfc729a.dirty.20260930-115819');
    expect(buildIdOf('0.1.0', 'cfc729a', at, false)).toBe('0.1.0+cfc729a.20260930-115819');
  });

  test('is dirty for changed tracked files, not for untracked ones, and outside a checkout', () => {
    const dir = mkdtempSync(join(tmpdir(), 'qnvl-checkout-'));
    const git = (...args: string[]) => execFileSync('git', ['-c', 'user.name=t', '-c', 'user.email=t@t', ...args], { cwd: dir, stdio: 'ignore' });
    try {
      expect(checkoutDirty(dir)).toBe(true);
      git('init', '-q');
      writeFileSync(join(dir, 'a.txt'), 'a');
      git('add', 'a.txt');
      git('commit', '-qm', 'a');
      writeFileSync(join(dir, 'notes.txt'), 'left lying around');
      expect(checkoutDirty(dir)).toBe(false);
      writeFileSync(join(dir, 'a.txt'), 'changed');
      expect(checkoutDirty(dir)).toBe(true);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test('is compiled in beside the settings', () => {
    const plugin = sitePlugin({
      settings: { host: 'api.quenvale.test', analyticsId: 'G-1', tagUrl: '/tag.js' },
      builtAt: new Date('2026-10-01T00:00:00Z'),
      revision: 'abc1234',
      dirty: true,
    });
    const config = (plugin.config as () => { define: Record<string, string> })();
    expect(config.define.__QNVL_BUILD_ID__).toMatch(/^"\d+\.\d+\.\d+\+abc1234\.dirty\.20261001-000000"$/);
    expect(config.define.__QNVL_MAKER_HOST__).toBe('"api.quenvale.test"');
    expect(config.define.__QNVL_TAG_URL__).toBe('"/tag.js"');
  });
});

describe('the settings', () => {
  test('default to no host, no analytics and the provider’s tag address', () => {
    expect(webSiteSettings({})).toEqual({ host: '', analyticsId: '', tagUrl: defaultTagUrl, vapidKey: '', formerHost: '' });
  });

  test.each([
    ['QUENVALE_HOST', 'Api.Example.vn'],
    ['QUENVALE_HOST', 'https://api.example.vn'],
    ['QUENVALE_ANALYTICS_ID', 'G-1"; alert(1)'],
    ['QUENVALE_TAG_URL', 'http://tag.test/gtag.js'],
    ['QUENVALE_TAG_URL', 'https://tag.test/gtag.js?id=x'],
    ['QUENVALE_VAPID_KEY', 'BJ5_gQZLgjj6S9nUEPj97uEOTY57ztpmBECqZOqRJlSk1r9_VFVYaTiJqytaCtAodPjpq_VgGh4y08PQ7RixbuI='],
    ['QUENVALE_VAPID_KEY', 'AJ5_gQZLgjj6S9nUEPj97uEOTY57ztpmBECqZOqRJlSk1r9_VFVYaTiJqytaCtAodPjpq_VgGh4y08PQ7RixbuI'],
    ['QUENVALE_FORMER_HOST', 'Old.Example.vn'],
  ])('%s of the form %s is refused, naming the setting only', (name, value) => {
    expect(() => webSiteSettings({ [name]: value })).toThrow(new RegExp(`^${name} is not`));
    expect(() => webSiteSettings({ [name]: value })).not.toThrow(value);
  });
});

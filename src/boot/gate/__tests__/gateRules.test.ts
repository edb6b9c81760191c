import { describe, expect, it, vi } from 'vitest';
import { brokenStorage, memoryStorage } from '../../perf/__tests__';
import { browserKind } from '../browserKind';
import { escapeHtml } from '../../../shared';
import { type InstallFacts, isInstalled, shouldShowGate } from '../../../platform/install';
import { REF_KEY, referralCode } from '../referralCode';

// The build's production host: there `?debug` does not keep the gate off.
vi.stubEnv('VITE_QUENVALE_PRODUCTION_HOSTS', 'quenvale.vn');

const ua = {
  chromeDesktop: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36',
  edge: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/126.0 Safari/537.36 Edg/126.0',
  firefox: 'Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0',
  macSafari: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 Safari/605.1.15',
  iphone: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 Version/17.5 Mobile/15E148 Safari/604.1',
  iphoneChrome: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 CriOS/126.0 Mobile/15E148',
  androidChrome: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/126.0 Mobile Safari/537.36',
  samsung: 'Mozilla/5.0 (Linux; Android 14; SM-S921B) AppleWebKit/537.36 SamsungBrowser/25.0 Chrome/121.0 Mobile Safari/537.36',
  androidFirefox: 'Mozilla/5.0 (Android 14; Mobile; rv:128.0) Gecko/128.0 Firefox/128.0',
  androidOther: 'Mozilla/5.0 (Linux; U; Android 9; vi-vn) AppleWebKit/534.30 Version/4.0 Mobile Safari/534.30',
  zalo: 'Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 Chrome/126.0 Mobile Safari/537.36 Zalo android/12',
  facebook: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) Mobile/15E148 [FBAN/FBIOS;FBAV/470.0]',
  google: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) Mobile/15E148 GSA/320.0',
  shell: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)',
};

describe('browserKind', () => {
  it.each([
    [ua.zalo, 0, 'inapp'],
    [ua.facebook, 5, 'inapp'],
    [ua.iphone, 5, 'ios-safari'],
    [ua.macSafari, 5, 'ios-safari'],
    [ua.iphoneChrome, 5, 'ios-other'],
    [ua.samsung, 5, 'android-samsung'],
    [ua.androidFirefox, 5, 'android-firefox'],
    [ua.androidChrome, 5, 'android-chrome'],
    [ua.androidOther, 5, 'android-other'],
    [ua.firefox, 0, 'desktop-firefox'],
    [ua.chromeDesktop, 0, 'desktop-chromium'],
    [ua.edge, 0, 'desktop-chromium'],
    [ua.macSafari, 0, 'mac-safari'],
    [ua.shell, 0, 'other'],
  ])('reads %s (%i touch points) as %s', (agent, touch, kind) => {
    expect(browserKind(agent, touch)).toBe(kind);
  });
});

function facts(more: Partial<InstallFacts>): InstallFacts {
  return { inShell: false, userAgent: ua.chromeDesktop, maxTouchPoints: 0, standalone: false, displayMode: () => false, ...more };
}

describe('isInstalled', () => {
  it.each([
    ['the native shell', facts({ inShell: true }), true],
    ['a browser tab', facts({}), false],
    ['an installed desktop app', facts({ displayMode: (m) => m === 'window-controls-overlay' }), true],
    ['an in-app browser claiming standalone', facts({ userAgent: ua.google, standalone: true }), false],
    ['an iPhone home-screen app', facts({ userAgent: ua.iphone, maxTouchPoints: 5, standalone: true }), true],
    ['an iPhone reporting a standalone display only', facts({ userAgent: ua.iphone, displayMode: () => true }), false],
  ])('says %s is %s', (_name, given, installed) => {
    expect(isInstalled(given)).toBe(installed);
  });
});

describe('shouldShowGate', () => {
  const tab = facts({});
  const where = (hostname: string, search = '', protocol = 'https:') => ({ protocol, hostname, search });
  it.each([
    ['the production host', where('quenvale.vn'), tab, true],
    ['the production host with ?debug', where('quenvale.vn', '?debug'), tab, true],
    ['a test host with ?debug', where('thu.quenvale.test', '?debug'), tab, false],
    ['a test host', where('thu.quenvale.test'), tab, true],
    ['localhost', where('localhost'), tab, false],
    ['127.0.0.1', where('127.0.0.1'), tab, false],
    ['a .local host', where('may-em.local'), tab, false],
    ['localhost with ?gate', where('localhost', '?gate'), tab, true],
    ['the shell, even with ?gate', where('localhost', '?gate', 'qnvl:'), facts({ inShell: true }), false],
  ])('on %s: %s', (_name, at, given, shown) => {
    expect(shouldShowGate(at, given)).toBe(shown);
  });
});

describe('referralCode', () => {
  it('keeps a code from the address, cut to 30 characters, for later visits', () => {
    const storage = memoryStorage();
    const long = 'a'.repeat(40);
    expect(referralCode(`?ref=%20${long}%20`, storage)).toBe('a'.repeat(30));
    expect(storage.map.get(REF_KEY)).toBe('a'.repeat(30));
    expect(referralCode('', storage)).toBe('a'.repeat(30));
    expect(referralCode('', memoryStorage())).toBeNull();
  });

  it('still gives the address code when storage fails', () => {
    expect(referralCode('?ref=Lan', brokenStorage)).toBe('Lan');
  });
});

describe('escapeHtml', () => {
  it('escapes the five markup characters', () => {
    expect(escapeHtml(`<b a="1" b='2'>&</b>`)).toBe('&lt;b a=&quot;1&quot; b=&#39;2&#39;&gt;&amp;&lt;/b&gt;');
  });
});

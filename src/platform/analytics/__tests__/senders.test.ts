// @vitest-environment happy-dom
import { beforeEach, describe, expect, test, vi } from 'vitest';
import { androidAgent, fakeShell, resetPage, setUserAgent } from '../../__tests__/pageFakes';

let sent: unknown[][];
const events = () => sent.filter((call) => call[0] === 'event').map(([, name, params]) => [name, omitMode(params)]);
const properties = () => sent.filter((call) => call[0] === 'set').map((call) => call[2]);
const omitMode = (params: unknown) => {
  const { display_mode: _mode, ...rest } = params as Record<string, unknown>;
  return rest;
};

beforeEach(() => {
  resetPage();
  vi.useFakeTimers({ now: new Date('2026-10-01T08:00:00Z') });
  sent = [];
  vi.stubGlobal('gtag', (...args: unknown[]) => sent.push(args));
  vi.stubGlobal('google_tag_manager', {});
});

describe('interface events', () => {
  test.each([
    ['Mua 1.500k', 'Mua #'],
    ['Trả 2.000 k cho đại lý!', 'Trả # cho đại lý'],
    ['  Quầy   3 › Nâng cấp  ', 'Quầy # › Nâng cấp'],
    ['Vé số (20 tờ)', 'Vé số # tờ'],
    ['x'.repeat(70), 'x'.repeat(60)],
  ])('the label %s is kept as %s', async (label, kept) => {
    const { clickLabel } = await import('../uiEvents');
    expect(clickLabel(label)).toBe(kept);
  });

  test('the same label twice within a second on one screen sends one click; another screen or 1.5 s later sends again', async () => {
    const { trackUiClick } = await import('../uiEvents');
    trackUiClick('Mua 1.500k', 'hud');
    vi.advanceTimersByTime(900);
    trackUiClick('Mua 2.000k', 'hud');
    trackUiClick('Mua 1.500k', 'books');
    vi.advanceTimersByTime(1500);
    trackUiClick('Mua 1.500k', 'hud', false);
    trackUiClick('12.000', 'hud');
    expect(events()).toEqual([
      ['ui_click', { button: 'Mua #', screen: 'hud', enabled: true }],
      ['ui_click', { button: 'Mua #', screen: 'books', enabled: true }],
      ['ui_click', { button: 'Mua #', screen: 'hud', enabled: false }],
      ['ui_click', { button: '#', screen: 'hud', enabled: true }],
    ]);
  });

  test('an empty label sends nothing', async () => {
    const { trackUiClick } = await import('../uiEvents');
    trackUiClick('!!! ...');
    expect(events()).toEqual([]);
  });

  test('screens are sent with digit runs as # at most every 5 s, refusals every 3 s', async () => {
    const { trackScreen, trackBlocked } = await import('../uiEvents');
    trackScreen('quay-12');
    trackScreen('quay-13');
    trackBlocked('Cần   1.500k tiền', 'hud');
    trackBlocked('Cần 2.000k tiền', 'hud');
    vi.advanceTimersByTime(5000);
    trackScreen('quay-14');
    expect(events()).toEqual([
      ['screen_open', { screen: 'quay-#' }],
      ['action_blocked', { reason: 'Cần # tiền', screen: 'hud' }],
      ['screen_open', { screen: 'quay-#' }],
    ]);
  });
});

describe('milestones, repairs and achievements', () => {
  test('cash 5200 on day 3 from a best of 500 sends 1000, 2000 and 5000 and sets top_cash; again nothing', async () => {
    localStorage.setItem('qnvl-money-ms', JSON.stringify({ cash: 500, worth: 2000 }));
    const { trackMoneyMilestone } = await import('../senders');
    trackMoneyMilestone('cash', 5200, 3);
    trackMoneyMilestone('cash', 5200, 3);
    expect(events()).toEqual([1000, 2000, 5000].map((milestone) => ['money_milestone', { kind: 'cash', milestone, day: 3 }]));
    expect(properties()).toEqual([{ top_cash: 5000 }]);
    expect(JSON.parse(localStorage.getItem('qnvl-money-ms')!)).toEqual({ cash: 5000, worth: 2000 });
  });

  test('a self-repair is sent the first time its fix is seen only', async () => {
    const { trackSelfRepair } = await import('../senders');
    trackSelfRepair('stuck-walker', 2);
    trackSelfRepair('stuck-walker', 5);
    trackSelfRepair('lost-car', 1);
    expect(events()).toEqual([
      ['self_repair', { fix: 'stuck-walker', count: 2 }],
      ['self_repair', { fix: 'lost-car', count: 1 }],
    ]);
  });

  test('an exception’s description is the place and message cut to 400 characters', async () => {
    const { trackException } = await import('../senders');
    trackException('save', 'x'.repeat(500));
    expect(events()).toEqual([['exception', { description: `save: ${'x'.repeat(394)}`, fatal: false }]]);
  });

  test('an achievement is reported once for good, with the count so far', async () => {
    localStorage.setItem('qnvl-ach', '["first_stall"]');
    const { reportAchievement } = await import('../senders');
    reportAchievement('first_stall');
    reportAchievement('first_friend', { day: 2 });
    expect(events()).toEqual([['unlock_achievement', { achievement_id: 'first_friend', achievements: 2, day: 2 }]]);
    expect(properties()).toEqual([{ achievements: 2 }]);
  });
});

describe('acquisition', () => {
  test.each([
    ['a referral code', { ref: 'AnhBa', ua: '', referrer: 'https://www.google.com/' }, 'friend_link'],
    ['Facebook’s browser', { ref: null, ua: 'Mozilla/5.0 [FBAN/FBIOS;FBAV/450.0]', referrer: '' }, 'inapp_facebook'],
    ['Zalo’s browser', { ref: null, ua: 'Mozilla/5.0 Zalo iOS/1.0', referrer: '' }, 'inapp_zalo'],
    ['TikTok’s browser', { ref: null, ua: 'Mozilla/5.0 musical_ly_2022', referrer: '' }, 'inapp_tiktok'],
    ['Line’s browser', { ref: null, ua: 'Mozilla/5.0 Line/13.1.0', referrer: '' }, 'inapp_line'],
    ['a referring site', { ref: null, ua: '', referrer: 'https://www.google.com/search' }, 'web_google.com'],
    ['nothing', { ref: null, ua: '', referrer: '' }, 'direct'],
  ])('%s gives the source %s', async (_case, { ref, ua, referrer }, source) => {
    setUserAgent(ua);
    Object.defineProperty(document, 'referrer', { value: referrer, configurable: true });
    const { trackAcquisition } = await import('../trackAcquisition');
    trackAcquisition({ ref, installed: false, inShell: false, platform: 'web' });
    expect(events()).toEqual([['acquisition', expect.objectContaining({ acq_source: source, app_mode: 'browser' })]]);
  });

  test('the referral id is the FNV-1a hash of the lower-cased code in base 36, and the app mode follows the shell', async () => {
    const { fnv1a } = await import('../../../shared');
    fakeShell();
    const { trackAcquisition } = await import('../trackAcquisition');
    trackAcquisition({ ref: 'AnhBa', installed: true, inShell: true, platform: 'desktop' });
    const refId = fnv1a('anhba').toString(36);
    expect(properties()).toEqual([{ acq_source: 'friend_link', app_mode: 'desktop_app', device_kind: 'desktop', ref_id: refId }]);
    expect(events()).toEqual([['acquisition', { acq_source: 'friend_link', app_mode: 'desktop_app', ref_id: refId }]]);
  });

  test('installed outside a shell it is an installed web app; an Android shell is android_app', async () => {
    const { trackAcquisition } = await import('../trackAcquisition');
    trackAcquisition({ ref: null, installed: true, inShell: false, platform: 'pwa' });
    setUserAgent(androidAgent);
    trackAcquisition({ ref: null, installed: false, inShell: true, platform: 'android' });
    expect(events().map(([, params]) => (params as { app_mode: string }).app_mode)).toEqual(['installed_pwa', 'android_app']);
  });
});

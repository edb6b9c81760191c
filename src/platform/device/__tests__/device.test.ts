// @vitest-environment happy-dom
import { beforeEach, describe, expect, test } from 'vitest';
import { androidAgent, fakeShell, iphoneAgent, resetPage, setUserAgent, windowsAgent } from '../../__tests__/pageFakes';

beforeEach(() => resetPage());

describe('the device id', () => {
  test.each([
    ['nothing stored', null],
    ['one in capitals', 'ABCDEFGHIJKLMNOPQRSTUVWX'],
    ['one of 12 characters', 'abcdefghijkl'],
    ['one with a hyphen', 'abcdefgh-ijklmnopqrs'],
  ])('%s is replaced by a new 24-character id, kept from then on', async (_case, stored) => {
    if (stored !== null) localStorage.setItem('quenvale/device', stored);
    const { deviceId } = await import('..');
    const id = deviceId();
    expect(id).toMatch(/^[a-z0-9]{24}$/);
    expect(localStorage.getItem('quenvale/device')).toBe(id);
    expect(deviceId()).toBe(id);
  });

  test('a stored id of the right form stays', async () => {
    localStorage.setItem('quenvale/device', 'abcdefghijklmnop0123');
    const { deviceId } = await import('..');
    expect(deviceId()).toBe('abcdefghijklmnop0123');
  });
});

describe('platform words', () => {
  test.each([
    [androidAgent, 0, 'android'],
    [iphoneAgent, 5, 'ios'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) Safari/605.1.15', 5, 'ios'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) Safari/605.1.15', 0, 'mac'],
    [windowsAgent, 0, 'windows'],
    ['Mozilla/5.0 (X11; CrOS x86_64 14541.0.0)', 0, 'linux'],
    ['curl/8.0', 0, 'other'],
  ])('%s with %i touch points is %s', async (ua, touch, os) => {
    const { osName } = await import('..');
    expect(osName(ua, touch)).toBe(os);
  });

  test.each([
    ['in the shell on Linux', true, 'desktop'],
    ['in the shell on Android', true, 'android'],
    ['in a browser tab', false, 'web'],
  ])('%s the platform word is %s', async (where, shell, word) => {
    if (shell) fakeShell();
    if (where.includes('Android')) setUserAgent(androidAgent);
    const { platformWord } = await import('..');
    expect(platformWord()).toBe(word);
  });
});

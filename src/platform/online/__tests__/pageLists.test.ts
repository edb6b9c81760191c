import { afterEach, expect, test } from 'vitest';
import { builtInShareLinks, giftCodeKey } from '../../../world';
import { pageRemoteCodes, pageShareLinks, setRemoteCodes, setShareLinks } from '../remoteConfig/pageLists';

afterEach(() => {
  setRemoteCodes(null);
  setShareLinks([]);
});

test('leaves out remote code entries it cannot use, and null restores the built-in table', () => {
  setRemoteCodes([
    { h: giftCodeKey('A1'), amount: -5, note: 'x' },
    { h: giftCodeKey('A2'), amount: Number.NaN, note: 'x' },
    { h: 7, amount: 100, note: 'x' },
    { h: giftCodeKey('A3'), amount: 100, note: 'ok' },
  ]);
  expect([...(pageRemoteCodes() ?? [])]).toEqual([[giftCodeKey('A3'), { amount: 100, note: 'ok' }]]);
  setRemoteCodes(null);
  expect(pageRemoteCodes()).toBeNull();
});

test('keeps only https share links and falls back to the built-in ones', () => {
  setShareLinks(['http://x.vn/a', 'https://x.vn/posts/abc?ref=1', 42]);
  expect(pageShareLinks()).toEqual(['https://x.vn/posts/abc?ref=1']);
  setShareLinks(['ftp://x']);
  expect(pageShareLinks()).toEqual(builtInShareLinks);
});

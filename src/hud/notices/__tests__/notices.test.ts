// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { builtInCommunityLinks } from '../../../platform/online';
import { askChips, communityLink, noticeShell, plainSay, setCommunityLinks, showGiftNotice, showLessonCard, showPrologueAsk } from '..';

beforeEach(() => document.body.replaceChildren());

describe('the notices', () => {
  it('replaces a notice whose id is already in the page', () => {
    noticeShell('gift-notice');
    noticeShell('gift-notice');
    expect(document.querySelectorAll('#gift-notice')).toHaveLength(1);
  });

  it('shows the gift’s note as text', () => {
    const close = vi.fn();
    showGiftNotice(500, '<img src=x>', close);
    const card = document.getElementById('gift-notice')!;
    expect(card.querySelector('img')).toBeNull();
    expect(card.textContent).toContain('"<img src=x>"');
    expect(card.textContent).toContain('+500k');
    document.getElementById('gift-ok')!.click();
    expect([document.getElementById('gift-notice'), close.mock.calls.length]).toEqual([null, 1]);
  });

  it('shows only the chips that are set, and strips markup characters from the speaker', () => {
    expect(askChips({ say: '', cash: 0, tickets: 20 }).map((c) => c.text)).toEqual(['Lấy chịu 20 tờ']);
    expect(askChips({ say: '', cash: 1200, cost: 30, debt: 45 }).map((c) => c.text)).toEqual(['+1.200k tiền mặt', 'Chi −30k', 'Nợ +45k']);
    expect(plainSay('Làm <b>liền</b> & "ngay"')).toBe('Làm bliền/b  ngay');
    const answer = vi.fn();
    showPrologueAsk({ say: '<b>', tickets: 20 }, answer);
    expect(document.getElementById('pro-ask')!.textContent).toContain('"b"');
    document.getElementById('pro-ask-wait')!.click();
    expect(answer).toHaveBeenCalledWith(true);
  });

  it('shows a bare lesson with only its header, bar, question and button', () => {
    showLessonCard(2, 5, 'Sổ quỹ', 'Tiền mặt ghi ở đâu?', '', () => {});
    const card = document.getElementById('pro-lesson')!;
    expect(card.textContent).toContain('Bài 2/5 · Sổ quỹ');
    expect(card.textContent).toContain('40%');
    expect(card.textContent).toContain('Cô hỏi: “Tiền mặt ghi ở đâu?”');
    expect([card.querySelector('img'), card.querySelector('ul'), card.textContent!.includes('Căn cứ')]).toEqual([null, null, false]);
  });
});

describe('community links', () => {
  it('takes https links kind by kind and keeps the built-in ones otherwise; null restores them all', () => {
    setCommunityLinks({ cert: 'http://plain.vn/post', reward: 'https://fb.vn/reward', attp: 'https://fb.vn/attp' });
    expect([communityLink('cert'), communityLink('reward'), communityLink('attp'), communityLink('reloc')]).toEqual([
      builtInCommunityLinks.cert,
      'https://fb.vn/reward',
      'https://fb.vn/attp',
      builtInCommunityLinks.reloc,
    ]);
    setCommunityLinks({ cert: 'https://fb.vn/cert' });
    expect(communityLink('reward')).toBe(builtInCommunityLinks.reward);
    setCommunityLinks(null);
    expect(communityLink('cert')).toBe(builtInCommunityLinks.cert);
  });
});

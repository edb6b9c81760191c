// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { openStall, tradeWorld } from '../../../world/business/__tests__';
import type { OfferVisit, Sim } from '../../../world';
import type { TakeoverOffer } from '../../../world/business/takeovers';
import { testArt, usePixiWithoutBrowser } from '../../__tests__/pixiHarness';
import * as analytics from '../../../platform/analytics';
import { countedUp, moodPercent, openAngelOffer, openDealCard, openGripeCard, openInvestPage, openLeaseCard, openOfferCard, openTakeoverCard, openTaxCard, talkDifficulty } from '..';

usePixiWithoutBrowser();

const $ = (selector: string) => document.querySelector<HTMLElement>(selector);
const button = (selector: string) => $(selector) as HTMLButtonElement;
const frames = (ms: number) => vi.advanceTimersByTime(ms);

let sent: Array<[string, unknown]>;
beforeEach(() => {
  document.body.replaceChildren();
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'requestAnimationFrame', 'cancelAnimationFrame', 'performance', 'Date'] });
  sent = [];
  vi.spyOn(analytics, 'track').mockImplementation((name, params) => void sent.push([name, params]));
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function offerWorld(cost: number, cash: number): Sim & { skipOffer: () => void } {
  const sim = tradeWorld(cash);
  sim.offerVisit = { phase: 'offer', personId: -1 } as OfferVisit;
  Object.assign(sim, {
    offerNow: () => ({ def: { id: 'ship', role: 'Shipper', icon: 'bike', tint: '#3f7fb5', headline: 'Giao hàng giùm' }, rid: 5, deal: { gain: 'Khách đặt thêm', cost, days: 3, worth: 200 } }),
    skipOffer: vi.fn(),
    acceptOffer: vi.fn(() => null),
  });
  return sim as Sim & { skipOffer: () => void };
}

describe('the neighbour offer card', () => {
  it('closes by itself when the visitor leaves the offer', () => {
    const sim = offerWorld(0, 100);
    const close = vi.fn();
    openOfferCard(sim, testArt(), close);
    expect($('#offer-card')).not.toBeNull();
    sim.offerVisit!.phase = 'leaving';
    frames(50);
    expect([$('#offer-card'), close.mock.calls.length]).toEqual([null, 1]);
  });

  it('times out after 25 s of real time and skips the offer', () => {
    const sim = offerWorld(0, 100);
    const close = vi.fn();
    openOfferCard(sim, testArt(), close);
    frames(24900);
    expect(close).not.toHaveBeenCalled();
    frames(200);
    expect(sim.skipOffer).toHaveBeenCalledOnce();
    expect(sent.map(([name]) => name)).toEqual(['offer_show', 'offer_timeout']);
    expect(close).toHaveBeenCalledOnce();
  });

  it('cannot be taken when it costs more than the cash', () => {
    openOfferCard(offerWorld(300, 100), testArt(), () => {});
    expect([button('#offer-yes').textContent, button('#offer-yes').disabled]).toEqual(['Thiếu tiền (cần 300k)', true]);
    expect($('#offer-gain')!.style.fontSize).toBe('30px');
  });
});

describe('the deal card', () => {
  it('disables an option the cash and the trade-in do not cover, and says by how much', () => {
    const sim = tradeWorld(300);
    openStall(sim, 0, 'xoi');
    vi.spyOn(sim, 'stallTradeIn').mockReturnValue(100);
    const choose = vi.fn(() => null);
    Object.assign(sim, {
      dealNow: () => ({ target: { kind: 'upgrade', slot: 0, tier: 2 }, rids: [], no: 12, options: [{ id: 'firm', label: 'Giá chắc', detail: 'Ký liền', price: 500 }, { id: 'haggle', label: 'Trả giá', detail: 'Hên xui', price: 350 }] }),
      chooseDeal: choose,
    });
    const close = vi.fn();
    openDealCard(sim, close);
    const firm = document.querySelector<HTMLButtonElement>('[data-id="firm"]')!;
    expect(firm.disabled).toBe(true);
    expect(firm.textContent).toContain('Thiếu 100k');
    expect($('#deal-card')!.textContent).toContain('Thuê mặt bằng số 12');
    expect($('#deal-card')!.textContent).toContain('Bán lại đồ cũ +100k');
    document.querySelector<HTMLButtonElement>('[data-id="haggle"]')!.click();
    expect(choose).toHaveBeenCalledWith('haggle');
    expect([$('#deal-card'), close.mock.calls.length]).toEqual([null, 1]);
  });
});

describe('the investor offer card', () => {
  it.each([
    [0, 0],
    [450, 1313],
    [900, 1500],
    [2000, 1500],
  ])('counts up to %s ms as %s of 1500', (t, shown) => expect(countedUp(1500, t)).toBe(shown));

  it('shows the package, counts up, and holds the investor while it is up', () => {
    const sim = tradeWorld();
    sim.angelVisit = { ctx: 'crowd', url: 'https://x.vn/posts/abc' } as never;
    const accept = vi.fn();
    Object.assign(sim, { angelPackage: () => ({ id: 'vip', name: 'Gói VIP', amount: 4000, color: 0x8b6cc4, pitch: 'Nâng cả dãy' }), acceptAngel: accept });
    const close = vi.fn();
    expect(openAngelOffer(sim, close)).toBe(true);
    expect(sim.angelCardUp).toBe(true);
    frames(1000);
    expect($('#angel-amount')!.textContent).toBe('+4.000k');
    expect(button('#angel-yes').textContent).toBe('Xem hồ sơ & nhận vốn');
    expect($('#angel-headline')!.textContent).toBe('Khách đông, mở rộng thôi!');
    vi.spyOn(window, 'open').mockImplementation(() => null);
    button('#angel-yes').click();
    expect([accept.mock.calls.length, sim.angelCardUp, close.mock.calls.length]).toEqual([1, false, 1]);
    expect(sent[0]).toEqual(['angel_offer', { deal: 1, amount: 4000, pkg: 'vip', context: 'crowd', link_id: 'abc' }]);
  });

  it('does not open without a package', () => expect(openAngelOffer(tradeWorld(), () => {})).toBe(false));
});

describe('the takeover card', () => {
  it('shows a refused accept in its status line and stays open', () => {
    const sim = tradeWorld(1000);
    sim.takeover.offer = { rid: 5, helper: null, shop: 'tap', reason: 'về quê', gear: 100, stock: 50, stockQty: 20, goodwill: 150, price: 300, deposit: 60, keep: false, haggled: false, helped: false, handover: null } as TakeoverOffer;
    sim.takeoverAsk = true;
    vi.spyOn(sim, 'answerTakeover').mockReturnValue('Chủ tiệm chưa chịu');
    openTakeoverCard(sim, testArt(), () => {});
    button('#to-accept').click();
    expect($('#takeover-card')!.textContent).toContain('Chủ tiệm chưa chịu');
    sim.takeoverAsk = false;
    frames(50);
    expect($('#takeover-card')).toBeNull();
  });

  it('clears the question and closes at once without an offer', () => {
    const sim = tradeWorld();
    sim.takeoverAsk = true;
    const close = vi.fn();
    openTakeoverCard(sim, testArt(), close);
    expect([sim.takeoverAsk, close.mock.calls.length]).toEqual([false, 1]);
  });
});

describe('the tax card', () => {
  it('reads the last day at stage 4, keeps "Nộp ngay" pressable when short, and reports the shortfall', () => {
    const sim = tradeWorld(50);
    sim.taxVisit = { stage: 4, answer: null } as never;
    sim.taxAsk = true;
    vi.spyOn(sim, 'taxOwed').mockReturnValue(120.2);
    vi.spyOn(sim, 'taxForceIn').mockReturnValue(-2);
    vi.spyOn(sim, 'answerTax').mockReturnValue('Thiếu 71k');
    openTaxCard(sim, testArt(), () => {});
    const card = $('#tax-card')!.textContent!;
    expect(card).toContain('Mai là ngày cuối nộp thuế tháng');
    expect(card).toContain('121k');
    expect(card).toContain('Hạn nộp còn 0 ngày');
    expect(card).toContain('Két đang có 50k — chưa đủ nộp');
    expect(button('#tax-pay').disabled).toBe(false);
    button('#tax-pay').click();
    expect(sent).toEqual([['tax_visit', { stage: 4, owed: 120, left: 0 }], ['tax_short', { stage: 4 }]]);
  });

  it('closes by itself when the officer gives up waiting', () => {
    const sim = tradeWorld();
    sim.taxVisit = { stage: 1, answer: null } as never;
    sim.taxAsk = true;
    const close = vi.fn();
    openTaxCard(sim, testArt(), close);
    sim.taxAsk = false;
    frames(50);
    expect(close).toHaveBeenCalledOnce();
  });
});

describe('the landlord cards', () => {
  it.each([
    [1.3, 100],
    [0.456, 46],
    [-0.2, 0],
    [undefined, 100],
  ])('shows a mood of %s as %s %', (ratio, m) => expect(moodPercent(ratio)).toBe(m));

  it.each([
    [0.65, 'dễ xuôi'],
    [0.4, 'khá khó'],
    [0.39, 'rất khó'],
  ])('calls odds of %s %s', (odds, word) => expect(talkDifficulty(odds)).toBe(word));

  it('disables the talk with no odds left', () => {
    const sim = tradeWorld(10);
    sim.gripeVisit = { place: 'slot:0', answer: null } as never;
    vi.spyOn(sim, 'gripeTerms').mockReturnValue({ level: 1, raise: 0.2, pay: 80, odds: 0, rent: 100, newRent: 120 });
    vi.spyOn(sim, 'landlordMood').mockReturnValue(null);
    vi.spyOn(sim, 'leaseOwner').mockReturnValue({ rid: 1, name: 'Bà Sáu', look: { head: 'hairLong', shirt: 0xd9544d, pants: 0, accent: 0, top: 'tee' } });
    openGripeCard(sim, testArt(), () => {});
    expect([button('#gripe-talk').disabled, button('#gripe-talk').textContent]).toEqual([true, 'Thương lượng · rất khóhết thương lượng']);
    expect([button('#gripe-pay').disabled, button('#gripe-pay').textContent]).toEqual([true, 'Đền bù 80kchưa đủ tiền']);
    expect(button('#gripe-raise').textContent).toBe('Tăng tiền nhà +20%120k/tháng');
    expect($('#gripe-card')!.textContent).toContain('100%');
  });

  it('disables both extensions of a rent asked twice and says so', () => {
    const sim = tradeWorld(500);
    sim.leaseVisit = { place: 'slot:0', month: 3 } as never;
    sim.leases.debts.push({ place: 'slot:0', month: 3, amount: 240, asks: 2, since: 1, ext: 0, seen: 1 } as never);
    sim.leaseAsk = true;
    vi.spyOn(sim, 'leaseLeft').mockReturnValue(2);
    vi.spyOn(sim, 'leaseName').mockReturnValue('Số 12');
    vi.spyOn(sim, 'leaseOwner').mockReturnValue({ rid: 1, name: 'Chú Tư', look: { head: 'cap', shirt: 0x3f7fb5, pants: 0, accent: 0, top: 'tee' } });
    openLeaseCard(sim, testArt(), () => {});
    expect([button('#lease-3').disabled, button('#lease-5').disabled, button('#lease-pay').disabled]).toEqual([true, true, false]);
    expect($('#lease-card')!.textContent).toContain('Đã xin khất 2 lần rồi');
    expect($('#lease-card')!.textContent).toContain('Tiền thuê tháng 3 chưa trả');
  });
});

describe('the investor page', () => {
  it('answers a player id with the hint and never asks the world', () => {
    const sim = tradeWorld();
    const redeem = vi.fn();
    Object.assign(sim, { redeemCode: redeem });
    openInvestPage(sim, false, () => {});
    const input = $('#invest-code') as HTMLInputElement;
    input.value = ' 123456 ';
    button('#invest-go').click();
    expect($('#invest-note')!.textContent).toBe('Đó là mã người chơi của bạn — mã ưu đãi là chữ, lấy trong nhóm cộng đồng.');
    expect(redeem).not.toHaveBeenCalled();
  });

  it('credits a code once and shows the second try refused in red with its analytics', () => {
    const sim = tradeWorld();
    const used = new Set<string>();
    Object.assign(sim, {
      redeemCode: (code: string) => (used.has(code) ? { ok: false, error: 'Mã này đã dùng rồi' } : (used.add(code), { ok: true, amount: 1500, note: '' })),
    });
    openInvestPage(sim, false, () => {});
    const input = $('#invest-code') as HTMLInputElement;
    input.value = 'LUAVANG';
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    expect([$('#invest-note')!.textContent, input.value]).toEqual(['Wow! +1.500k vốn về tài khoản!', '']);
    input.value = 'LUAVANG';
    button('#invest-go').click();
    expect($('#invest-note')!.textContent).toBe('Mã này đã dùng rồi');
    expect($('#invest-note')!.style.color).toBe('#d9544d');
    expect(sent.at(-1)).toEqual(['code_failed', { reason: 'Mã này đã dùng rồi' }]);
  });

  it('keeps the page counted as open through the switch to code mode, and keys stay in the input', () => {
    const close = vi.fn();
    openInvestPage(tradeWorld(), true, close);
    button('#invest-yes').click();
    expect(close).not.toHaveBeenCalled();
    expect($('#invest-code')).not.toBeNull();
    const heard = vi.fn();
    document.addEventListener('keydown', heard);
    ($('#invest-code') as HTMLInputElement).dispatchEvent(new KeyboardEvent('keydown', { key: 'h', bubbles: true }));
    expect(heard).not.toHaveBeenCalled();
    document.removeEventListener('keydown', heard);
    button('#invest-skip').click();
    expect(close).toHaveBeenCalledOnce();
    expect(sent.map(([name]) => name)).toEqual(['invest_offer', 'invest_offer_yes', 'code_open']);
  });
});

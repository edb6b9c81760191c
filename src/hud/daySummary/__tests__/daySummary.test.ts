// @vitest-environment happy-dom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { openStall, tradeWorld } from '../../../world/business/__tests__';
import type { DayStats, Sim } from '../../../world';
import { hudOver } from '../../__tests__/panelProbe';
import { usePixiWithoutBrowser } from '../../__tests__/pixiHarness';
import { openDaySummary, openSections, signedK, summaryModel } from '..';

usePixiWithoutBrowser();

function dayOf(over: Partial<DayStats> = {}): DayStats {
  return { day: 4, bySlot: {}, goods: {}, wages: 0, rewards: 0, ...over };
}

function summaryWorld(over: Partial<DayStats> = {}): Sim {
  const sim = tradeWorld(120);
  sim.lastDay = dayOf(over);
  return sim;
}

const host = () => ({ onStart: vi.fn(), onJournal: vi.fn(), onInteract: vi.fn() });

beforeEach(() => {
  document.body.replaceChildren();
  localStorage.clear();
});

describe('the day summary', () => {
  it('gives an owned lot that sold nothing a row of 0', () => {
    const sim = summaryWorld();
    openStall(sim, 0, 'xoi');
    expect(summaryModel(sim)!.rows).toEqual([{ name: 'Gánh xôi sáng', profit: 0, detail: '0 phần · thu 0k · nhập 0k' }]);
  });

  it('names two lots of one kind by their house, a single lot by its stall', () => {
    const sim = summaryWorld({ bySlot: { 0: { stallId: 'xoi', revenue: 90, served: 6, lost: 1, tips: 0, cost: 30, soldOut: 0, wage: 20 } } });
    openStall(sim, 0, 'xoi');
    openStall(sim, 1, 'caphe');
    expect(summaryModel(sim)!.rows.map((row) => row.name)).toEqual(['Gánh xôi sáng', 'Xe đẩy cà phê mang đi']);
    openStall(sim, 2, 'xoi');
    const rows = summaryModel(sim)!.rows;
    expect(rows[0]).toEqual({ name: `Gánh xôi sáng · số ${sim.slotHouse(0)!.no}`, profit: 40, detail: '6 phần · thu 90k · nhập 30k · lương 20k · 1 khách bỏ đi' });
    expect(rows.map((row) => row.name)).toContain(`Gánh xôi sáng · số ${sim.slotHouse(2)!.no}`);
  });

  it('lists expired tickets under "Khác" and takes the tiles from the day alone without a ledger day', () => {
    const sim = summaryWorld({
      goods: { veso: { sold: 30, revenue: 300, cost: 200, lost: 0, expired: 4, expiredCost: 20, refund: 8 } },
      wages: 25,
      rewards: 10,
    });
    const model = summaryModel(sim)!;
    expect(model.rows[0]).toMatchObject({ name: 'Vé số', profit: 108 });
    expect(model.other[0]).toMatchObject({ text: 'Trả ế 4 tờ lúc 17h', sub: 'hoàn 8k · mất 20k' });
    expect(model.tiles.map((t) => [t.label, t.value])).toEqual([
      ['Doanh thu', '143k'],
      ['Giá vốn', '0k'],
      ['Lương', '−25k'],
      ['Lãi', '+118k'],
    ]);
  });

  it('takes the tiles from the ledger day when there is one', () => {
    const sim = summaryWorld();
    sim.books.days.push({ day: 4, revenue: 500, other: 20, cogs: 300, wages: 60, admin: 0, otherExp: 0, tax: 0, profit: -12, });
    expect(summaryModel(sim)!.tiles.map((t) => [t.label, t.value])).toEqual([
      ['Doanh thu', '520k'],
      ['Giá vốn', '−300k'],
      ['Lương', '−60k'],
      ['Lỗ', '−12k'],
    ]);
  });

  it.each([
    [null, 'Nợ đại lý 301k', 'quá 2.000k trong 10 ngày là vỡ nợ', null],
    [5, 'Nợ đại lý 301k · còn 5 ngày', 'trả xuống dưới 2.000k', null],
    [2, null, null, 'Sắp vỡ nợ! Nợ đại lý 301k · còn 2 ngày'],
  ])('with %s days left shows the debt as a note or the alarm', (left, text, sub, alarm) => {
    const sim = summaryWorld();
    sim.agentDebt = 300.2;
    vi.spyOn(sim, 'debtDaysLeft').mockReturnValue(left);
    const model = summaryModel(sim)!;
    expect(model.alarm).toBe(alarm);
    expect(model.other.find((item) => item.text.startsWith('Nợ đại lý')) ?? null).toEqual(text ? { text, sub } : null);
  });

  it.each([
    [4, 0, 'Khách bỏ đi nhiều — thuê thêm nhân viên'],
    [0, 301, 'Có tiền rồi — nâng cấp quầy nào'],
    [0, 300, 'Mai bán tiếp nào!'],
  ])('advises after %s customers lost with %sk of cash', (lost, cash, advice) => {
    const sim = summaryWorld({ bySlot: { 0: { stallId: 'xoi', revenue: 0, served: 0, lost, tips: 0, cost: 0, soldOut: 0 } } });
    sim.coins = cash;
    expect(summaryModel(sim)!.advice).toBe(advice);
  });

  it.each([
    [12.4, '+12k'],
    [-3, '−3k'],
    [0.2, '0k'],
    [-1500, '−1.500k'],
  ])('signs %s as %s', (k, text) => expect(signedK(k)).toBe(text));

  it('groups wages by place in order and escapes the world’s texts', () => {
    const sim = summaryWorld({
      wages: 50,
      staffPay: [
        { at: 'gveso', name: '<b>Tí</b>', hours: 3.25, amount: 30 },
        { at: 's0', name: 'Lan', hours: 2, amount: 20, quit: true },
      ],
    });
    const model = summaryModel(sim)!;
    const house = sim.slotHouse(0);
    expect(model.wages).toEqual([
      { name: 'Vé số', sum: 30, people: ['<b>Tí</b> 3,3g 30k'] },
      { name: 'Quầy' + (house ? ` · số ${house.no}` : ' · ô 1'), sum: 20, people: ['Lan 2g 20k (nghỉ)'] },
    ]);
    openDaySummary(sim, host());
    const sheet = document.getElementById('day-summary')!;
    expect(sheet.innerHTML).toContain('&lt;b&gt;Tí&lt;/b&gt;');
    expect(sheet.textContent).toContain('−50k · 2 người');
  });

  it('badges a day without wages "0k", not "−0k"', () => {
    openDaySummary(summaryWorld(), host());
    const badge = document.querySelector('[data-section="wages"]')!.textContent!;
    expect(badge).toContain('0k');
    expect(badge).not.toContain('−');
  });

  it('keeps a closed wages section closed for the next day, and counts touches as interaction', () => {
    const sim = summaryWorld();
    const calls = host();
    openDaySummary(sim, calls);
    expect(openSections()).toEqual({ shops: true, wages: false, other: false });
    document.querySelector<HTMLElement>('[data-section="shops"]')!.click();
    expect(JSON.parse(localStorage.getItem('quenvale/summary-open')!)).toEqual({ shops: false, wages: false, other: false });
    expect(calls.onInteract).toHaveBeenCalledOnce();
    document.querySelector<HTMLElement>('#ds-start')!.click();
    expect([calls.onStart.mock.calls.length, calls.onInteract.mock.calls.length]).toEqual([1, 1]);
    expect(openSections()).toMatchObject({ shops: false });
  });

  it('opens a linked note in the Journal', () => {
    const sim = summaryWorld();
    Object.assign(sim, { storyTeaser: () => ({ text: 'Đang chờ bạn: Góp vốn · 300k', tab: 'stories' }) });
    const calls = host();
    openDaySummary(sim, calls);
    document.querySelector<HTMLElement>('[data-tab="stories"]')!.click();
    expect(calls.onJournal).toHaveBeenCalledWith('stories');
  });

  it('keeps the countdown at 20 s or more while the player interacts, and starts the day 20 s after the last touch', () => {
    const sim = summaryWorld();
    sim.phase = 'summary';
    const hud = hudOver(sim);
    const start = vi.spyOn(sim, 'startDay').mockImplementation(() => void (sim.phase = 'open'));
    hud.update(0);
    expect(document.getElementById('ds-count')!.textContent).toBe('Tự mở hàng sau 20s');
    hud.update(15);
    expect(document.getElementById('ds-count')!.textContent).toBe('Tự mở hàng sau 5s');
    document.querySelector<HTMLElement>('[data-section="wages"]')!.click();
    hud.update(19);
    expect(start).not.toHaveBeenCalled();
    hud.update(1);
    expect(start).toHaveBeenCalledOnce();
    expect(document.getElementById('day-summary')).toBeNull();
  });

  it('opens nothing without a finished day', () => {
    const sim = tradeWorld();
    expect(openDaySummary(sim, host())).toBeUndefined();
  });
});

// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { openStall, tradeWorld } from '../../../world/business/__tests__';
import { Sim, type ForecastRow } from '../../../world';
import { controls, hudOver, tap, texts } from '../../__tests__/panelProbe';
import { usePixiWithoutBrowser } from '../../__tests__/pixiHarness';
import type { UiPanel } from '../../../ui';
import { debtOptions, forecastLayout, forecastWhen, oddsColour, openDebt, openForecast, openSupply } from '..';

usePixiWithoutBrowser();

const sticker = (hud: ReturnType<typeof hudOver>) => hud.panel!.children[1] as UiPanel;
const shade = (hud: ReturnType<typeof hudOver>) => hud.panel!.children[0];

describe('the supply shop', () => {
  it('numbers two lots of one kind and falls back from a stale lot to the first owned one', () => {
    const sim = tradeWorld(500);
    openStall(sim, 0, 'xoi');
    openStall(sim, 3, 'xoi');
    const hud = hudOver(sim);
    hud.supplySlot = 7;
    openSupply(hud);
    expect(hud.supplySlot).toBe(0);
    expect(controls(hud.panel)).toEqual(expect.arrayContaining(['ui:Tab Xôi 1', 'ui:Tab Xôi 2']));
  });

  it('shows a lot with both extra tables as full, and buys a sign board', () => {
    const sim = tradeWorld(500);
    openStall(sim, 0, 'xoi');
    sim.slots[0].extraTables = 2;
    const hud = hudOver(sim);
    openSupply(hud);
    expect(texts(hud.panel)).toContain('Thêm chỗ ngồi ăn (2/2)');
    expect(controls(hud.panel)).toEqual(expect.arrayContaining(['uioff:Đủ chỗ kê', 'ui:80k', 'ui:150k']));
    tap(hud.panel, 'ui:80k');
    expect(sim.slots[0].standee).toBe(true);
    expect(hud.toasts).toHaveLength(1);
    expect(controls(hud.panel)).toContain('uioff:Đã có');
  });

  it('says to open a stall first when there is none', () => {
    const hud = hudOver(tradeWorld());
    openSupply(hud);
    expect(texts(hud.panel)).toContain('Mở quầy trước đã');
  });
});

describe('the agent-debt panel', () => {
  it.each<[string, number, number | null, string[]]>([
    ['cash for all of it', 2000, null, ['Trả hết · Sạch nợ, nhẹ người · 1500', 'Trả một nửa · Giữ lại tiền mặt xoay vòng · 750']],
    ['a bill as large as the debt', 2000, 1500, ['Trả hết · Sạch nợ, nhẹ người · 1500', 'Trả một nửa · Giữ lại tiền mặt xoay vòng · 750']],
    [
      'cash for more than half',
      900,
      300,
      ['Trả hết · Chỉ đủ trả 900k · 1500', 'Trả một nửa · Giữ lại tiền mặt xoay vòng · 750', 'Trả tiền lô vừa giao · Nợ cũ để sau · 300'],
    ],
    // Half of the debt would take all the cash: the same as paying all of it.
    ['cash below half', 600, 300, ['Trả hết · Chỉ đủ trả 600k · 1500', 'Trả tiền lô vừa giao · Nợ cũ để sau · 300']],
    ['cash below the bill', 200, 300, ['Trả hết · Chỉ đủ trả 200k · 1500']],
  ])('with a debt of 1.500k and %s offers each way that pays something of its own', (_name, cash, bill, shown) => {
    const options = debtOptions(1500, cash, bill === null ? null : { cost: bill, x: 0 });
    expect(options.map((o) => `${o.title} · ${o.detail} · ${o.amount}`)).toEqual(shown);
  });

  it('pays each way as far as the cash goes', () => {
    const sim = tradeWorld(600);
    sim.agentDebt = 1500;
    const hud = hudOver(sim);
    openDebt(hud, { cost: 300, x: 0 });
    expect(texts(hud.panel).slice(0, 2)).toEqual(['Đại lý giao vé · 300k', 'Đang nợ 1.500k · tiền mặt 600k']);
    expect(controls(hud.panel)).toEqual(['ui:Trả 600k', 'ui:Trả 300k', 'ui:Để sau']);
    expect(sticker(hud).h).toBe(572);
    shade(hud).emit('pointertap', {} as never);
    expect(hud.panelKind).toBe('debt');
    tap(hud.panel, 'ui:Trả 300k');
    expect([sim.agentDebt, sim.coins, hud.panel]).toEqual([1200, 300, null]);
  });

  it('disables every pay pill without cash, and "Để sau" still closes; the debt book closes on the shade', () => {
    const sim = tradeWorld(0);
    sim.agentDebt = 2400;
    sim.debtDay = sim.day;
    const hud = hudOver(sim);
    openDebt(hud, null);
    expect(texts(hud.panel)[0]).toBe('Sổ nợ đại lý');
    expect(texts(hud.panel).some((t) => t.startsWith('Nợ đã quá 2.000k: còn '))).toBe(true);
    expect(controls(hud.panel).filter((l) => l.includes('Trả'))).toEqual(['uioff:Trả 0k', 'uioff:Trả 0k']);
    tap(hud.panel, 'ui:Để sau');
    expect(hud.panel).toBeNull();
    openDebt(hud, null);
    shade(hud).emit('pointertap', {} as never);
    expect(hud.panel).toBeNull();
  });
});

describe('the forecast', () => {
  const row = (over: Partial<ForecastRow> = {}): ForecastRow => ({ id: 'rain', icon: 'rain', label: 'Mưa', p: 0.5, confirmed: false, secs: 90, at: 14, now: false, ...over });

  it('shows the first nine of twelve rows in three rows, 863 high', () => {
    const rows = Array.from({ length: 12 }, (_, i) => row({ id: `r${i}` }));
    const { shown, height } = forecastLayout(rows);
    expect([shown.length, height]).toEqual([9, 863]);
    expect(forecastLayout([]).height).toBe(401);
    const sim = tradeWorld();
    sim.forecast = () => rows;
    const hud = hudOver(sim);
    openForecast(hud);
    expect(sticker(hud).h).toBe(863);
    expect(texts(hud.panel).filter((t) => t === 'Mưa')).toHaveLength(9);
  });

  it.each([
    [{ now: true, confirmed: true }, 'Đang'],
    [{ confirmed: true, secs: 12.2 }, '13s'],
    [{ confirmed: true, secs: 0.2 }, '1s'],
    [{ confirmed: true, secs: 400, at: null }, '400s'],
    [{ confirmed: true, secs: 400, at: 14.3 }, '14:15'],
  ])('reads a confirmed row %o as %s', (over, when) => {
    expect(forecastWhen(row(over))).toBe(when);
  });

  it('names the same draw time on the ticket card as in the day ahead, at any hour of the morning', () => {
    for (const hour of [6, 11, 14]) {
      const sim = tradeWorld(0, hour);
      const draw = sim.forecast().find((r) => r.id === 'draw')!;
      expect(draw.label).toBe('Xổ số');
      expect(sim.goodsBatchLabel('veso')).toBe(`vé xổ ${forecastWhen(draw)} hôm nay`);
    }
  });

  it.each([
    [0.7, 0x9a3b28],
    [0.4, 0xe0a82e],
    [0.39, 0x4d7c3f],
  ])('colours odds of %s', (p, colour) => expect(oddsColour(p)).toBe(colour));
});

describe('the chapter frame', () => {
  it('shows a chapter once per game, even when closed on the shade', () => {
    const sim = new Sim();
    const hud = hudOver(sim);
    sim.storiesSeen.length = 0;
    hud.update(0);
    expect(hud.panelKind).toBe('story');
    expect(texts(hud.panel).some((t) => t.includes(sim.playerName))).toBe(true);
    shade(hud).emit('pointertap', {} as never);
    hud.update(0);
    expect(hud.panelKind).toBeNull();
  });
});

// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { openStall, tradeWorld } from '../../../world/business/__tests__';
import type { Raid, StoryOption } from '../../../world';
import { controls, hudOver, tap, texts } from '../../__tests__/panelProbe';
import { usePixiWithoutBrowser } from '../../__tests__/pixiHarness';
import type { StoryReader } from '../storyChoicePanel';
import { gameOverCause, restartFromScratch, storyTags, surpriseTags, tagColours as C } from '..';

usePixiWithoutBrowser();

describe('the raid panels', () => {
  it('counts the tables out, and names sign boards only when one is out', () => {
    const sim = tradeWorld();
    openStall(sim, 0, 'xoi', 2);
    sim.slots[0].tablesOut = 3;
    const hud = hudOver(sim);
    sim.raidWarn = true;
    hud.update(0);
    expect(hud.panelKind).toBe('raidWarn');
    expect(texts(hud.panel)).toContain('3 bàn');
    const pack = vi.spyOn(sim, 'packUp');
    tap(hud.panel, 'ui:Dọn vào');
    expect(pack).toHaveBeenCalledWith(true);
    expect(hud.panel).toBeNull();
  });

  it('lets only "Không dẹp" answer when the cash does not cover the fine', () => {
    const sim = tradeWorld(100);
    const hud = hudOver(sim);
    sim.raid = { phase: 'choice', fine: 150, crew: [], slots: [] } as unknown as Raid;
    const resolve = vi.fn();
    Object.assign(sim, { resolveRaid: resolve });
    hud.update(0);
    expect(controls(hud.panel)).toEqual(['uioff:Đưa 150k', 'ui:Không dẹp']);
    expect(texts(hud.panel)).toEqual(expect.arrayContaining(['−150k', 'thu bàn 5 ngày']));
    tap(hud.panel, 'ui:Không dẹp');
    expect(resolve).toHaveBeenCalledWith('refuse');
  });
});

describe('the surprise visit', () => {
  it.each([
    ['nothing moved', undefined, 0, ['không tốn']],
    ['a gift', { id: 'gift', cost: 1, gain: 12, fam: 3 }, 100, ['−100k', 'thân ++', 'cả nhà quý']],
    ['a risky loan', { id: 'all', loan: { back: 1, days: 5, risk: 0.35 }, gain: 10 }, 400, ['đưa 400k', 'hẹn 5 ngày', 'có khi mất', 'thân ++']],
    ['a small hurt', { id: 'msg', gain: -3, fam: -2 }, 0, ['mất lòng', 'cả nhà giận']],
    ['a deep hurt of the regulars', { id: 'no', gain: -10, crowd: -2 }, 0, ['mất lòng nặng', 'khách quen xa']],
    ['a small gain', { id: 'ask', gain: 2, crowd: 4 }, 0, ['thân +', 'khách quen quý']],
  ])('tags %s', (_what, def, need, tags) => {
    expect(surpriseTags(def, need).map((t) => t.t)).toEqual(tags);
  });

  it('keeps the panel open on a refusal and shows it', () => {
    const sim = tradeWorld(50);
    const hud = hudOver(sim);
    sim.surpriseCard = true;
    sim.surpriseVisit = { rid: 1, lines: ['a', 'b', 'Nhớ tới nha.'] } as never;
    Object.assign(sim, {
      surpriseNow: () => ({ title: 'Chị Lan mời đám cưới', rid: 1, amount: 150, opts: [{ id: 'small', label: 'Mừng cho có', detail: '', need: 53 }, { id: 'skip', label: 'Không đi', detail: '', need: 0 }] }),
      surpriseAnswers: () => [{ id: 'small', cost: 0.35, gain: 1 }, { id: 'skip', gain: -12, fam: -5 }],
      chooseSurprise: vi.fn(() => 'Không đủ 53k'),
    });
    hud.update(0);
    expect(texts(hud.panel)).toContain('Nhớ tới nha.');
    expect(controls(hud.panel)).toEqual(['uioff:Chọn', 'ui:Chọn']);
    tap(hud.panel, 'ui:Chọn');
    expect([hud.panelKind, hud.toasts.length]).toEqual(['surprise', 1]);
  });
});

describe('the story choice', () => {
  const reader: StoryReader = { defs: {}, state: { cast: {} }, text: (_s, t) => t.replace('{ba}', 'chú Ba').replace('{co}', 'cô Tư') };
  it.each([
    ['a sum of exactly 0', { trust: [['ba', 'favor', 5], ['ba', 'hurt', -5]] }, [['chú Ba giận', C.bad]]],
    ['the largest change first', { trust: [['ba', 'favor', 5], ['co', 'hurt', -25]] }, [['cô Tư giận lắm', C.bad], ['chú Ba +', C.good]]],
    ['money and the end', { money: -200, trust: [['co', 'favor', 20]], ends: true }, [['−200k', C.bad], ['cô Tư ++', C.good], ['khép chuyện', C.neutral]]],
  ])('tags %s', (_what, over, tags) => {
    const option = { id: 'a', label: 'x', ...over } as StoryOption;
    expect(storyTags(reader, 's', option).map((t) => [t.t, t.c])).toEqual(tags);
  });
});

describe('the game over', () => {
  it.each([
    ['Vi phạm an toàn thực phẩm 3 lần', 'Bị phạt vệ sinh thực phẩm tới lần thứ ba.'],
    ['Nợ THUẾ và tiền mặt bằng quá hạn', 'Không đủ tiền thuê, chủ nhà lấy lại chỗ bán cuối cùng.'],
    ['Thuế quá hạn', 'Thuế để quá hạn lâu quá, bên thuế đành cưỡng chế.'],
    ['Nợ đại lý quá 10 ngày', 'Nợ đại lý lâu quá chưa trả, người ta đành siết nợ.'],
  ])('reads "%s" as its headline', (message, headline) => {
    expect(gameOverCause(message).headline).toBe(headline);
  });

  it('wipes the saves and ties, leaves the closure record and the cleared time, and reloads', () => {
    const sim = tradeWorld();
    sim.gameOver = 'Nợ đại lý quá 10 ngày';
    sim.papers.push({ id: 'close.bankrupt.1', kind: 'close', org: 'o', title: 't', day: 1 });
    localStorage.clear();
    for (const key of ['quenvale/save/v3', 'quenvale/save/v3/world', 'quenvale/ties', 'quenvale/summary-open']) localStorage.setItem(key, 'x');
    const reload = vi.fn();
    restartFromScratch(sim, localStorage, reload);
    const keys = Object.keys(localStorage).sort();
    expect(keys).toEqual(['quenvale/closure', 'quenvale/store/cleared-at', 'quenvale/summary-open']);
    const record = JSON.parse(localStorage.getItem('quenvale/closure')!);
    expect(record).toMatchObject({ reason: 'Nợ đại lý quá 10 ngày', day: sim.day, name: sim.playerName, prev: [{ id: 'close.bankrupt.1' }] });
    expect(reload).toHaveBeenCalledOnce();
  });

  it('reloads even when the storage refuses', () => {
    const reload = vi.fn();
    const broken = { get length(): number { throw new Error('denied'); } } as unknown as Storage;
    restartFromScratch(tradeWorld(), broken, reload);
    expect(reload).toHaveBeenCalledOnce();
  });
});

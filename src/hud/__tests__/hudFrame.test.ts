// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { goodsCatalog } from '../../content';
import { Sim } from '../../world';
import { openSupply } from '../business';
import { clockReading, easeMoney, Hud, newsMarks, stockReading } from '../frame';
import { gameEvent } from '../../shared';
import { testArt, usePixiWithoutBrowser } from './pixiHarness';

usePixiWithoutBrowser();

const tickets = goodsCatalog.list()[0];

function hudOver(sim = new Sim()): Hud {
  return new Hud(testArt(), sim);
}

describe('readouts', () => {
  it.each([
    [9.98, 'open', '09:55', 30],
    [6, 'open', '06:00', 30],
    [21.04, 'open', '21:00', 30],
    [9.98, 'closing', 'Dọn hàng', 22],
    [21.5, 'summary', 'Dọn hàng', 22],
  ] as const)('the clock at %f in %s reads %s', (hour, phase, text, size) => {
    expect(clockReading(hour, phase)).toEqual({ text, size });
  });

  it('eases the shown money toward the cash and snaps within 0.5', () => {
    expect(easeMoney(0, 100, 1 / 16)).toBe(50);
    expect(easeMoney(99.6, 100, 1 / 60)).toBe(100);
    expect(easeMoney(0, 100, 1)).toBe(100);
  });

  it('tells the stock box what comes first: deliveries, the trip, the debt, then the next batch', () => {
    const sim = new Sim();
    sim.stock.set(tickets.id, 1);
    sim.hero.carried.set(tickets.id, 2);
    const cases: Array<[() => void, string]> = [
      [() => {}, sim.goodsBatchLabel(tickets.id)],
      [() => (sim.agentDebt = 12.2), 'Nợ 13k'],
      [() => (sim.agentDebt = 7479.2), 'Nợ 7.480k'],
      [() => (sim.hero.task = { kind: 'trip' } as never), 'Đang ra đại lý lấy vé'],
      [() => sim.pending.push({ goodsId: tickets.id, qty: 5, eta: 3, dispatched: false, cost: 1 }), 'Đại lý sắp tới…'],
      [() => sim.pending.push({ goodsId: tickets.id, qty: 5, eta: 9.5, dispatched: false, cost: 1 }), 'Đại lý giao sau 6s'],
      [() => sim.pending.push({ goodsId: tickets.id, qty: 5, eta: 20, dispatched: true, cost: 1 }), 'Đại lý đang tới…'],
    ];
    for (const [change, line2] of cases) {
      change();
      expect(stockReading(sim, tickets).line2).toBe(line2);
    }
    expect(stockReading(sim, tickets)).toMatchObject({ line1: 'Tay 2 · Tủ 1', low: 3 <= tickets.reorderAt });
  });

  it('draws the clock and the money on the HUD', () => {
    const sim = new Sim();
    sim.clock = ((9.98 - 5) / 17) * sim.config.dayLength;
    sim.coins = 1234;
    const hud = hudOver(sim);
    hud.update(1);
    expect(hud.controls.time.text).toBe('09:55');
    expect(hud.controls.cash.text).toBe('1.234k');
    expect(hud.controls.dayText.text).toBe('Ngày 1');
    sim.phase = 'closing';
    hud.update(1 / 60);
    expect(hud.controls.time.text).toBe('Dọn hàng');
  });

  it.each([
    ['left', 2000, 3200, -1],
    ['right', -2000, -800, 1],
  ] as const)('points the way home to the %s while the stand is out of view', (_side, from, to, facing) => {
    const sim = new Sim();
    sim.viewLeft = sim.config.standX + from;
    sim.viewRight = sim.config.standX + to;
    const hud = hudOver(sim);
    hud.update(1 / 60);
    expect(hud.controls.home.visible).toBe(true);
    expect(hud.controls.home.icon.scale.x).toBe(facing);
  });
});

describe('toasts', () => {
  it.each([
    [5.6, ['Dọn xong rồi — 6:00 mới mở bán, khách ghé là bán liền!']],
    [6.2, []],
  ])('at %f, once the stand is swept, says when selling starts only before it does', (hour, said) => {
    const sim = new Sim();
    sim.clock = ((hour - 5) / 17) * sim.config.dayLength;
    const hud = hudOver(sim);
    const toast = vi.spyOn(hud, 'toast');
    sim.emit('hero', 'swept', 'hero', { kind: 'veso' });
    expect(toast.mock.calls.map(([text]) => text)).toEqual(said);
  });

  it('keeps three at most: a fourth drops the oldest and takes the last slot', () => {
    const hud = hudOver();
    for (const text of ['một', 'hai', 'ba']) hud.toast(text);
    const [first, second] = hud.toasts;
    hud.toast('bốn');
    expect(hud.toasts).toHaveLength(3);
    expect(hud.toasts[0]).toBe(second);
    expect(first.node.destroyed).toBe(true);
    for (let i = 0; i < 60; i++) hud.update(1 / 60);
    expect(hud.toasts.map((t) => Math.round(t.node.y))).toEqual([330, 426, 522]);
  });

  it('lives 3 s without an action, 5 s with one, which a tap runs while removing only that toast', () => {
    const hud = hudOver();
    const act = vi.fn();
    hud.toast('Xem sổ', act);
    hud.toast('Đã bán');
    expect(hud.toasts.map((t) => t.max)).toEqual([5, 3]);
    const words = hud.toasts[0].node.children[0].children[1].children[0] as unknown as { text: string };
    expect(words.text).toBe('Xem sổ ›');
    hud.toasts[0].node.emit('pointertap', { stopPropagation() {} } as never);
    expect(act).toHaveBeenCalledOnce();
    expect(hud.toasts).toHaveLength(1);
    hud.update(3.01);
    expect(hud.toasts).toHaveLength(0);
  });

  it('stands still during a game over', () => {
    const sim = new Sim();
    const hud = hudOver(sim);
    hud.toast('Hết tiền');
    sim.gameOver = 'Phá sản';
    hud.update(10);
    expect(hud.toasts).toHaveLength(1);
  });
});

describe('journal dot', () => {
  it.each([
    ['storyHint', '0', { text: 'gia phả' }, [['family', []]]],
    ['storyHint', '0', { text: 'mối quan hệ mới' }, [['links', []]]],
    ['storyHint', '0', { text: 'chuyện lạ' }, [['stories', []]]],
    ['relTier', '12', {}, [['people', [12]]]],
    ['introduced', '3', { to: 44 }, [['people', [44]]]],
    ['circleOpen', '7', {}, [['links', []], ['people', [7]]]],
    ['circleTie', '0', {}, [['links', []]]],
    ['secretDone', '0', {}, [['stories', []]]],
    ['achievement', '0', {}, [['achievements', []]]],
    ['sold', '0', {}, []],
  ] as const)('%s marks its Journal tabs', (verb, id, data, marks) => {
    expect(newsMarks(gameEvent('game', verb, id, 0, data))).toEqual(marks);
  });

  it('shows the dot on news and hides it when the Journal opens from the HUD', () => {
    const sim = new Sim();
    const hud = hudOver(sim);
    expect(hud.controls.journalDot.visible).toBe(false);
    sim.emit('game', 'achievement', 'first-sale');
    expect(hud.controls.journalDot.visible).toBe(true);
    hud.openJournal('achievements');
    expect(hud.controls.journalDot.visible).toBe(false);
  });

  it("leaves the news marks on the world's Journal tabs", () => {
    const sim = new Sim();
    hudOver(sim);
    sim.emit('game', 'introduced', '3', { to: 44 });
    expect([...sim.journalNews.get('people')!.ids]).toEqual([44]);
    sim.emit('game', 'circleOpen', '7');
    expect([...sim.journalNews.get('people')!.ids]).toEqual([44, 7]);
    expect(sim.journalNews.has('links')).toBe(true);
  });
});

describe('controls', () => {
  it('hides the controls during the tutorial and while filming after the prologue, and shows them again', () => {
    const sim = new Sim();
    const hud = hudOver(sim);
    hud.update(1 / 60);
    expect(hud.controls.money.visible).toBe(true);
    sim.intro = { step: 0, t: 0, tu: 0, porters: [], truck: null, again: false, caption: 0 };
    hud.update(1 / 60);
    expect([hud.controls.money.visible, hud.controls.stock.visible, hud.tutorial.visible]).toEqual([false, false, true]);
    sim.intro = null;
    hud.filming = true;
    hud.update(1 / 60);
    expect(hud.controls.pause.visible).toBe(false);
    hud.filming = false;
    hud.update(1 / 60);
    expect([hud.controls.pause.visible, hud.controls.stock.visible]).toEqual([true, true]);
  });

  it('counts as modal while a panel, a card, a page or a cut-scene holds the world', () => {
    const sim = new Sim();
    const hud = hudOver(sim);
    expect(hud.modal).toBe(false);
    hud.pageOpen = true;
    expect(hud.modal).toBe(true);
    hud.pageOpen = false;
    sim.cutscene = { t: 0, dur: 5, lines: [] };
    expect(hud.modal).toBe(true);
    sim.cutscene = null;
    openSupply(hud);
    expect([hud.modal, hud.panelKind]).toEqual([true, 'supply']);
  });
});

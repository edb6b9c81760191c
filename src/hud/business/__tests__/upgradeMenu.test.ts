// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { goodsCatalog } from '../../../content';
import { openStall as setUpStall, tradeWorld } from '../../../world/business/__tests__';
import { newWorld } from '../../../world/__tests__';
import type { Liquidation, Sim } from '../../../world';
import { controls, hudOver, tap, texts } from '../../__tests__/panelProbe';
import { usePixiWithoutBrowser } from '../../__tests__/pixiHarness';
import type { UiPanel } from '../../../ui';
import { activeTab, menuTabs, openGoods, openLiquidate, openMenu, openStall, upgradable, upgradableRaw } from '..';

usePixiWithoutBrowser();

const goodsTabs = goodsCatalog.list().map((def) => def.name);
const sticker = (hud: ReturnType<typeof hudOver>) => hud.panel!.children[1] as UiPanel;

/** A world with two xôi stalls and a coffee cart, and cash to spare. */
function threeStalls(): Sim {
  const sim = tradeWorld(5000);
  setUpStall(sim, 0, 'xoi');
  setUpStall(sim, 1, 'caphe');
  setUpStall(sim, 2, 'xoi');
  sim.ensureFreeSlots();
  return sim;
}

/** A world whose deal gate for lot 0's next tier needs a deal that is not ready. */
function gatedWorld(ready = false): Sim & { focusDeal: () => void } {
  const sim = threeStalls();
  Object.assign(sim, {
    dealGate: () => ({ need: true, ready, note: 'Cần người giới thiệu', people: [{ rid: 3, role: 'owner', need: 3, tier: 1, clue: 2 }], wait: 0 }),
    dealLeads: () => new Map([[3, [{ rid: 4, label: '' }]]]),
    focusDeal: vi.fn(),
  });
  return sim as Sim & { focusDeal: () => void };
}

describe('the upgrade menu', () => {
  it('lists the goods kinds and the build tab without a stall, and numbers two lots of one kind', () => {
    expect(menuTabs(newWorld(), { goods: [], slots: [], build: false }).map((t) => t.label)).toEqual([...goodsTabs, '+ Thuê chỗ']);
    expect(menuTabs(threeStalls(), { goods: [], slots: [], build: false }).map((t) => t.label)).toEqual([...goodsTabs, 'Xôi 1', 'Cà phê', 'Xôi 2', '+ Thuê chỗ']);
  });

  const tabs = [
    { key: 'goods:veso', label: 'Vé số' },
    { key: 'slot:0', label: 'Xôi', hot: true },
    { key: 'slot:4', label: 'Chè', hot: true },
    { key: 'build:7', label: '+ Thuê chỗ' },
  ];
  it.each([
    ['build:2', 'build:7'],
    ['build:-1', 'build:7'],
    ['slot:4', 'slot:4'],
    ['slot:9', 'slot:0'],
    [undefined, 'slot:0'],
  ])('opens at %s on %s', (key, expected) => {
    expect(activeTab(tabs, key).key).toBe(expected);
  });

  it('opens at the first tab when nothing is hot', () => {
    expect(activeTab(tabs.map((t) => ({ ...t, hot: false })), undefined).key).toBe('goods:veso');
  });

  it('always lands on the build tab for a build key, whatever the lot', () => {
    const hud = hudOver(threeStalls());
    openMenu(hud, 'build:99');
    expect(texts(hud.panel)).toContain('Gánh xôi sáng');
    expect(controls(hud.panel)).toContain('ui:Tab + Thuê chỗ');
  });

  it('counts only goods levels during a liquidation, and disables every liquidation pill', () => {
    const sim = threeStalls();
    sim.coins = 100000;
    const before = upgradableRaw(sim);
    expect(before.slots.length).toBeGreaterThan(0);
    sim.liquidation = { slot: 1, name: 'Cà phê' } as Liquidation;
    expect(upgradableRaw(sim)).toEqual({ goods: before.goods, slots: [], build: false });
    const hud = hudOver(sim);
    openLiquidate(hud, 0);
    const pills = controls(hud.panel).filter((label) => !label.endsWith('Đóng'));
    expect(pills).toHaveLength(5);
    expect(pills.every((label) => label.startsWith('uioff:'))).toBe(true);
  });

  it('keeps the count for 250 ms, and the menu works it out afresh', () => {
    const sim = threeStalls();
    const host = { sim, upCache: null };
    const first = upgradable(host, false, 1000);
    sim.coins = 0;
    expect(upgradable(host, false, 1249)).toBe(first);
    expect(upgradable(host, false, 1250)).not.toBe(first);
    expect(upgradable(host, true, 1250).slots).toEqual([]);
  });

  it('sends the player to the Journal from a tier card whose deal is not ready, and has the world focus on it', () => {
    const sim = gatedWorld();
    const hud = hudOver(sim);
    const journal = vi.spyOn(hud, 'openJournal').mockImplementation(() => {});
    const upgrade = vi.spyOn(sim, 'upgradeStall');
    openStall(hud, 0);
    expect(sim.focusDeal).toHaveBeenCalledWith({ kind: 'upgrade', slot: 0, tier: 2 });
    expect(texts(hud.panel)).toContain('Cần người giới thiệu');
    expect(sticker(hud).h).toBe(878);
    // The staff card and everything after it moved down by the deal row.
    expect(texts(hud.panel)).toContain('giới thiệu');
    expect(upgrade).not.toHaveBeenCalled();
    hud.openJournal('stories', 'deal');
    expect(journal).toHaveBeenCalledWith('stories', 'deal');
  });

  it('offers the viewing request on a ready deal, and a started deal closes the menu with a toast', () => {
    const sim = Object.assign(gatedWorld(true), { startDeal: vi.fn(() => null) });
    const hud = hudOver(sim);
    openStall(hud, 0);
    expect(controls(hud.panel)).toContain('ui:Yêu cầu xem nhà Dù + bàn ghế');
    tap(hud.panel, 'ui:Yêu cầu xem nhà Dù + bàn ghế');
    expect(sim.startDeal).toHaveBeenCalledWith({ kind: 'upgrade', slot: 0, tier: 2 });
    expect(hud.panel).toBeNull();
    expect(hud.toasts).toHaveLength(1);
  });

  it('is 760 high without a deal, with the lot buttons and its value', () => {
    const sim = threeStalls();
    const hud = hudOver(sim);
    openStall(hud, 1);
    expect(sticker(hud).h).toBe(760);
    expect(controls(hud.panel)).toEqual(expect.arrayContaining(['ui:Gọi hàng', 'ui:Thanh lý']));
    expect(texts(hud.panel).some((t) => t.startsWith('Giá quầy '))).toBe(true);
  });

  it.each([
    [30, 'Đã trả 30k · còn nợ 20k'],
    [80, 'Đã trả hết nợ lương 50k'],
  ])('pays wages owed from %sk of cash and says so', (cash, said) => {
    const sim = threeStalls();
    sim.coins = cash;
    sim.wageOwed = 50;
    sim.unpaidDays = 2;
    const hud = hudOver(sim);
    const toast = vi.spyOn(hud, 'toast');
    openGoods(hud, 'veso');
    tap(hud.panel, 'ui:Trả nợ lương 50k · 2 ngày');
    expect(toast).toHaveBeenLastCalledWith(said);
    expect(controls(hud.panel).some((label) => label.includes('Trả nợ lương'))).toBe(sim.wageOwed > 0);
  });

  it('greys the wage button out without cash', () => {
    const sim = threeStalls();
    sim.coins = 0;
    sim.wageOwed = 50;
    sim.unpaidDays = 2;
    const hud = hudOver(sim);
    openStall(hud, 0);
    expect(controls(hud.panel)).toContain('uioff:Trả nợ lương 50k · 2 ngày');
  });
});

import { goodsCatalog, nextTierPrice } from '../../content';
import type { DealTarget, Sim } from '../../world';
import type { Tab } from '../panels';
import { stallTabLabels } from './stallLabels';
import { businessTexts as T } from './texts';
import { freeLot, type Upgradable } from './upgradable';

export type MenuTabKind = 'goods' | 'slot' | 'build';

/** A tab's key split at its colon: "goods:veso" → goods, "veso". */
export function tabKey(key: string): { kind: string; id: string } {
  const colon = key.indexOf(':');
  return colon < 0 ? { kind: key, id: '' } : { kind: key.slice(0, colon), id: key.slice(colon + 1) };
}

/** The menu's tabs: every goods kind, every owned lot, then the build tab; hot where something can be bought. */
export function menuTabs(sim: Sim, up: Upgradable): Tab[] {
  const goods = goodsCatalog.list().map((def) => ({ key: `goods:${def.id}`, label: def.name, hot: up.goods.includes(def.id) }));
  const owned = sim.ownedSlots;
  const labels = stallTabLabels(owned);
  const slots = owned.map((slot) => ({ key: `slot:${slot.index}`, label: labels.get(slot.index)!, hot: up.slots.includes(slot.index) }));
  const build = { key: `build:${freeLot(sim)?.index ?? -1}`, label: T.buildTab, hot: up.build };
  return [...goods, ...slots, build];
}

/**
 * The tab to show: a given key when a tab of its kind matches it (any build
 * key picks the build tab), else the first hot tab, else the first tab.
 */
export function activeTab(tabs: readonly Tab[], key?: string): Tab {
  if (key !== undefined) {
    const { kind } = tabKey(key);
    const match = tabs.find((tab) => tabKey(tab.key).kind === kind && (tab.key === key || kind === 'build'));
    if (match) return match;
  }
  return tabs.find((tab) => tab.hot) ?? tabs[0];
}

/** The deal target of a slot or build tab when the world says that it needs a deal, else null. */
export function menuDeal(sim: Sim, kind: string, slotIndex: number): DealTarget | null {
  const slot = sim.slots[slotIndex];
  if (!slot) return null;
  let target: DealTarget | null = null;
  if (kind === 'slot' && slot.stallId && nextTierPrice(slot.stallId, slot.tier) !== null) {
    target = { kind: 'upgrade', slot: slotIndex, tier: slot.tier + 1 };
  } else if (kind === 'build' && sim.streetOpen && !slot.stallId) {
    target = { kind: 'build', slot: slotIndex, tier: 1 };
  }
  return target && sim.dealGate(target).need ? target : null;
}

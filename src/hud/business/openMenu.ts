import type { Slot } from '../../world';
import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import { buildTab } from './buildTab';
import { DEAL_ROW_SHIFT } from './dealRow';
import { goodsTab } from './goodsTab';
import { activeTab, menuDeal, menuTabs, tabKey } from './menuTabs';
import { slotTab } from './slotTab';
import { businessTexts as T } from './texts';
import { upgradable } from './upgradable';
import { openFrame, TabStrip } from '../panels';

const MENU_H = 760;

/** Opens the upgrade menu at a tab key ("goods:<id>", "slot:<index>", "build:<index>"), else at the first hot tab. */
export function openMenu(hud: Hud, key?: string): void {
  const sim = hud.sim;
  const up = upgradable(hud, true);
  const tabs = menuTabs(sim, up);
  const active = activeTab(tabs, key);
  const { kind, id } = tabKey(active.key);
  const index = Number(id);
  const deal = kind === 'goods' ? null : menuDeal(sim, kind, index);
  const content = openFrame(hud, 'menu', T.menuTitle, formatK(sim.coins), MENU_H + (deal ? DEAL_ROW_SHIFT : 0));
  const strip = new TabStrip(tabs, active.key, uiColours.green, (pick) => openMenu(hud, pick));
  strip.position.set(44, 126);
  content.addChild(strip);
  const reopen = () => openMenu(hud, active.key);
  if (kind === 'goods') goodsTab(hud, content, id, reopen);
  else if (kind === 'slot') slotTab(hud, content, index, deal, reopen);
  else buildTab(hud, content, index, deal, (at) => openMenu(hud, at));
}

/** The menu at a goods kind's tab (the street's ticket stand). */
export const openGoods = (hud: Hud, goodsId: string): void => openMenu(hud, `goods:${goodsId}`);
/** The menu at a lot's tab (a tapped stall). */
export const openStall = (hud: Hud, slotIndex: number): void => openMenu(hud, `slot:${slotIndex}`);
/** The menu at the build tab (a tapped free lot). */
export const openBuild = (hud: Hud, slot: Slot): void => openMenu(hud, `build:${slot.index}`);

// Operations of parts of the game that the HUD and its screens call and that
// are not built yet. Each has the signature of the real one; when that one
// lands, its import takes the place of the stand-in here and nothing else
// changes. The panels and cards do what their own code does when the world
// holds nothing for them: a card closes at once, a panel opens its frame.

import { Container } from 'pixi.js';
import type { ArtBaker } from '../art';
import type { Sim, Slot } from '../world';
import type { Hud } from './frame/Hud';
import { trackScreen } from '../platform/analytics';
import { formatK } from './kit';

// ------------------------------------------------------------ HTML cards

/** The investor's offer card; false when it could not be shown. */
export function openAngelOffer(_world: Sim, _onClose: () => void): boolean {
  return false;
}

type Card = (world: Sim, onClose: () => void) => void;
type ArtCard = (world: Sim, art: ArtBaker, onClose: () => void) => void;

const closeAtOnce: Card = (_world, onClose) => onClose();
const artCloseAtOnce: ArtCard = (_world, _art, onClose) => onClose();

export const openDealCard: Card = closeAtOnce;
export const openOfferCard: ArtCard = artCloseAtOnce;
export const openTakeoverCard: ArtCard = artCloseAtOnce;
export const openTaxCard: ArtCard = artCloseAtOnce;
export const openGripeCard: ArtCard = artCloseAtOnce;
export const openLeaseCard: ArtCard = artCloseAtOnce;

/** The investor page, in offer mode or in promo-code mode. */
export function openInvestPage(_world: Sim, _offerMode: boolean, onClose: () => void): void {
  onClose();
}

// ------------------------------------------------------------ world operations of the social life

/** Plays the bankruptcy cut-scene; the world marks it shown. */
export function playBankrupt(world: Sim): void {
  world.bankruptShown = true;
}

// ------------------------------------------------------------ online services and updates

export type PushState = 'on' | 'off' | 'denied' | 'unsupported';

/** Whether notifications are on, off or blocked on this device. */
export async function pushState(): Promise<PushState> {
  return 'unsupported';
}

/** The notification settings panel; onClose runs when it closes. */
export function showPushPanel(onClose: () => void): void {
  onClose();
}

/** The status report and bug dialog of a long press on the clock. */
export function openStatusReport(): void {}

/** The photo dialog of the HUD's camera button. */
export function openPhoto(): void {}

// ------------------------------------------------------------ the HUD's panels

/** What can be upgraded now: goods ids, slot indices and whether a new stall can be built. */
export interface Upgradable {
  goods: string[];
  slots: number[];
  build: boolean;
}

/** A billed delivery: its cost (k) and the street x it was delivered at. */
export interface Bill {
  cost: number;
  x: number;
}

/** The day summary sheet's handle. */
export interface SummarySheet {
  setCount(seconds: number): void;
  close(): void;
}

const SUMMARY_SECONDS = 20;

/** The HUD's panels until their own code lands: each opens its frame with its title, closable. */
export const hudPanels = {
  upgradable(_hud: Hud): Upgradable {
    return { goods: [], slots: [], build: false };
  },
  openMenu(hud: Hud, _key?: string): void {
    hud.frame('menu', 'Nâng cấp', formatK(hud.sim.coins), 760);
  },
  openGoods(hud: Hud, goodsId: string): void {
    hudPanels.openMenu(hud, `goods:${goodsId}`);
  },
  openStall(hud: Hud, slotIndex: number): void {
    hudPanels.openMenu(hud, `slot:${slotIndex}`);
  },
  openBuild(hud: Hud, slot: Slot): void {
    hudPanels.openMenu(hud, `build:${slot.index}`);
  },
  openSupply(hud: Hud): void {
    hud.frame('supply', 'Cửa hàng vật tư', 'Đồ bày quầy · nhân viên kê ra ngay', 680);
  },
  openForecast(hud: Hud): void {
    hud.frame('forecast', 'Sắp tới', '', 401);
  },
  openDebt(hud: Hud, bill: Bill | null): void {
    hud.frame('debt', bill ? `Đại lý giao vé · ${formatK(bill.cost)}` : 'Sổ nợ đại lý', '', 324);
  },
  maybeStory(_hud: Hud): void {},
  openRaidWarn(hud: Hud): void {
    hud.frame('raidWarn', 'Tin báo: sắp ra quân!', 'Khoảng 1 tiếng nữa phường dẹp vỉa hè', 458);
  },
  openRaid(hud: Hud): void {
    hud.frame('raid', 'Ra quân dẹp vỉa hè!', '', 548);
  },
  openCrash(hud: Hud): void {
    hud.frame('crash', 'Xe tông vào quầy!', '', 756);
  },
  openIncident(hud: Hud): void {
    hud.frame('incident', 'Giang hồ tới thu tiền!', `Tiền mặt ${formatK(hud.sim.coins)}`, 652);
  },
  openSurprise(hud: Hud): void {
    hud.frame('surprise', 'Khách bất ngờ', `Tiền mặt ${formatK(hud.sim.coins)}`, 364);
  },
  openStoryChoice(hud: Hud): void {
    hud.frame('storyChoice', 'Chuyện trong phố', 'Chuyện này chỉ mình bạn biết…', 400);
  },
  openGameOver(hud: Hud): void {
    hud.frame('gameover', 'Quán phải đóng cửa rồi…', hud.sim.gameOver ?? '', 580, false);
  },
  /** The day summary: the HUD holds an empty panel of kind "summary" and counts 20 s down to the next day. */
  openSummary(hud: Hud): void {
    hud.closePanel();
    trackScreen('summary');
    hud.panel = new Container();
    hud.panelKind = 'summary';
    hud.summaryTimer = SUMMARY_SECONDS;
    hud.summaryHtml = null;
  },
};

// ------------------------------------------------------------ the Journal page

/** The callbacks the Journal page gets from the router. */
export interface JournalCalls {
  back(): void;
  tab(tab: string): void;
  leave(): void;
}

export interface JournalChunk {
  renderJournal(world: Sim, art: ArtBaker, tab: string, calls: JournalCalls): void;
  unmountJournal(): void;
}

/** A bare full-screen page with a heading, the tab's name and a way back. */
function barePage(id: string, heading: string, tab: string, back: () => void): void {
  let page = document.getElementById(id);
  if (!page) {
    page = document.createElement('div');
    page.id = id;
    page.setAttribute('style', 'position:fixed;inset:0;z-index:3000;background:#fffdf6;color:#5a4632;font:700 20px Mali,system-ui,sans-serif;padding:24px');
    document.body.append(page);
  }
  page.replaceChildren();
  const title = document.createElement('h1');
  title.textContent = `${heading} · ${tab}`;
  const button = document.createElement('button');
  button.id = `${id}-back`;
  button.textContent = '← Quay lại';
  button.addEventListener('click', back);
  page.append(title, button);
}

/** Loads the Journal page's chunk. */
export async function loadJournalChunk(): Promise<JournalChunk> {
  return {
    renderJournal: (_world, _art, tab, calls) => barePage('journal-page', 'Sổ tay', tab, calls.back),
    unmountJournal: () => document.getElementById('journal-page')?.remove(),
  };
}

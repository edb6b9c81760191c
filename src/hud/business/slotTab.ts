import { Container, Graphics, type Texture } from 'pixi.js';
import { autoText, bakedText, type ArtBaker } from '../../art';
import { growthTiers, nextTierPrice, type StallArt, type StallDef } from '../../content';
import { roundHalfUp } from '../../shared';
import { type DealTarget, type Slot, stallOf } from '../../world';
import type { Hud } from '../frame';
import { formatK, uiColours, uiText } from '../../ui';
import { levelCard, staffCard, stepper, wideButton } from '../panels';
import { dealCardState } from './dealNotes';
import { DEAL_ROW_SHIFT, dealRow } from './dealRow';
import { levelState } from './levelStates';
import { openLiquidate } from './liquidatePanel';
import { setupNote } from './setupNote';
import { businessTexts as T } from './texts';
import { wageButton } from './wageButton';

const TOP_TIER_SHOWN = 4;
const BAR = { x: 104, y: 636, w: 200, h: 22 } as const;
const BAR_TRACK = 0xefe6d6;
const VALUE_INK = 0x8a7a63;
const BUTTON_W = 388;

/** A stall's picture at a tier: back and front for a shop and a building, one picture otherwise. */
export function stageSprites(art: ArtBaker, def: StallDef, tier: StallArt): Texture[] {
  return tier === 'shop' || tier === 'building' ? [art.stallStage(def, tier, 'back'), art.stallStage(def, tier, 'front')] : [art.stallStage(def, tier)];
}

/** A stock bar's fill colour: brick below a quarter of capacity, orange below half, green otherwise. */
export function stockColour(stock: number, cap: number): number {
  const share = cap > 0 ? stock / cap : 0;
  if (share < 0.25) return uiColours.brick;
  return share < 0.5 ? uiColours.orange : uiColours.green;
}

/** Opens the deal or the upgrade, or sends the player to the Journal while the deal is not ready. */
function tierAction(hud: Hud, slot: Slot, target: DealTarget, busy: boolean, reopen: () => void): void {
  const state = dealCardState(hud.sim, target);
  if (state.blocked && !busy) {
    hud.openJournal('stories', 'deal');
    return;
  }
  const refusal = state.need ? hud.sim.startDeal(target) : hud.sim.upgradeStall(slot.index);
  if (refusal) hud.fail(refusal);
  else if (state.need) {
    hud.closePanel();
    hud.toast(T.dealSent);
    return;
  }
  reopen();
}

function tierCards(hud: Hud, content: Container, slot: Slot, def: StallDef, reopen: () => void): void {
  const sim = hud.sim;
  const busy = sim.busyBuilding();
  for (const tier of growthTiers) {
    if (tier.tier > TOP_TIER_SHOWN) break;
    const state = levelState(tier.tier, slot.tier);
    const price = tier.tier <= 1 ? 0 : (nextTierPrice(def.id, tier.tier - 1) ?? 0);
    const target: DealTarget = { kind: 'upgrade', slot: slot.index, tier: tier.tier };
    let note = '';
    let ask: string | undefined;
    let live: (() => string) | undefined;
    if (state === 'next') {
      const building = sim.ownedSlots.find((s) => s.setup);
      if (busy && building) live = setupNote(sim, building);
      else if (busy) note = busy;
      else {
        const deal = dealCardState(sim, target);
        note = deal.blocked ? deal.gateNote || deal.note : deal.note;
        if (deal.ask) ask = T.askViewing;
      }
    }
    const sprites = stageSprites(hud.art, def, tier.art);
    const tradeIn = state === 'next' ? sim.stallTradeIn(slot) : 0;
    const act = () => tierAction(hud, slot, target, busy !== null, reopen);
    levelCard(hud, content, { index: tier.tier - 1, name: tier.name, sprites, state, price, note, onBuy: act, tradeIn, askLabel: ask, live });
  }
}

function stockLine(hud: Hud, lower: Container, slot: Slot): void {
  const cap = hud.sim.stockCap(slot);
  const label = bakedText(T.stock, uiText(22, '700', uiColours.ink));
  label.position.set(48, 632);
  const fill = Math.max(22, cap > 0 ? (BAR.w * Math.min(slot.stock, cap)) / cap : 0);
  const bar = new Graphics()
    .roundRect(BAR.x, BAR.y, BAR.w, BAR.h, BAR.h / 2)
    .fill(BAR_TRACK)
    .roundRect(BAR.x, BAR.y, fill, BAR.h, BAR.h / 2)
    .fill(stockColour(slot.stock, cap));
  const count = autoText(T.stockOf(roundHalfUp(slot.stock), cap), uiText(22, '700', uiColours.ink));
  count.position.set(314, 633);
  lower.addChild(label, bar, count);
}

function slotRight(hud: Hud, lower: Container, slot: Slot, reopen: () => void): void {
  const sim = hud.sim;
  if (sim.wageOwed > 0) {
    const wages = wageButton(hud, reopen);
    wages.position.set(836 - wages.width, 622);
    lower.addChild(wages);
    return;
  }
  const value = sim.slotValue(slot.index);
  if (!value) return;
  const revenue = sim.today.bySlot[slot.index]?.revenue ?? 0;
  const text = autoText(T.slotValue(formatK(value.total)) + (revenue > 0 ? T.slotRevenue(formatK(revenue)) : ''), uiText(22, '700', VALUE_INK));
  text.position.set(836 - text.width, 633);
  lower.addChild(text);
}

function slotButtons(hud: Hud, lower: Container, slot: Slot, reopen: () => void): void {
  const sim = hud.sim;
  const hasValue = sim.slotValue(slot.index) !== null;
  const coming = sim.pending.some((order) => order.slot === slot.index && !order.goodsId);
  const full = slot.stock >= sim.stockCap(slot);
  const order = wideButton(
    coming ? T.truckComing : T.order,
    uiColours.blue,
    () => {
      const refusal = sim.orderSupply(slot.index);
      if (refusal) hud.fail(refusal);
      reopen();
    },
    !coming && !full,
    hasValue ? BUTTON_W : 792,
  );
  order.position.set(44, 674);
  lower.addChild(order);
  if (!hasValue) return;
  const liquidation = sim.liquidation;
  const caption = liquidation?.slot === slot.index ? T.liquidating : slot.paused ? T.pausedNow : T.liquidate;
  const sell = wideButton(caption, uiColours.brick, () => openLiquidate(hud, slot.index), !liquidation && !slot.setup, BUTTON_W);
  sell.position.set(44 + BUTTON_W + 16, 674);
  lower.addChild(sell);
}

/** The upgrade menu's tab of an owned lot: its tiers, the deal row, staff, stock and the lot's buttons. */
export function slotTab(hud: Hud, content: Container, slotIndex: number, deal: DealTarget | null, reopen: () => void): void {
  const sim = hud.sim;
  const slot = sim.slots[slotIndex];
  const def = stallOf(slot);
  if (!slot || !def) return;
  tierCards(hud, content, slot, def, reopen);
  if (deal) dealRow(hud, content, 494, deal);
  const lower = new Container();
  lower.y = deal ? DEAL_ROW_SHIFT : 0;
  content.addChild(lower);
  const staff = slot.staff;
  const max = sim.maxStaff(slot);
  const wage = roundHalfUp(sim.today.bySlot[slotIndex]?.wage ?? 0);
  const detail = T.rate(sim.staffRate(slot)) + (wage > 0 ? T.wageToday(formatK(wage)) : '');
  const staffStepper = stepper(staff, max, (n) => {
    const refusal = sim.setStaff(slotIndex, n);
    if (refusal) hud.fail(refusal);
    reopen();
  });
  staffCard(hud.art, lower, T.slotStaff(staff, max), detail, staffStepper);
  stockLine(hud, lower, slot);
  slotRight(hud, lower, slot, reopen);
  slotButtons(hud, lower, slot, reopen);
}

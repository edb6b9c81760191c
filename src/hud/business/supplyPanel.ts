import { Container, type Graphics } from 'pixi.js';
import { autoText, bakedText, nineSliceBox } from '../../art';
import { Sim, type Slot, stallOf } from '../../world';
import type { Hud } from '../frame';
import { uiColours, uiText } from '../../ui';
import { controlLabel, fitWidth, openFrame, pillButton, TabStrip } from '../panels';
import { stallTabLabels } from './stallLabels';
import { boardIcon, lightboxIcon, tableIcon } from './supplyIcons';
import { businessTexts as T } from './texts';

const CARD = { x: 50, pitch: 265, y: 280, w: 250, h: 370 } as const;
const CARD_STROKE = 0xd8ccb6;
const CARD_FILL = 0xfbf5e9;
const OWNED_GREY = 0x9a9184;

/** One thing the supply shop sells for a lot. */
export interface ShopItem {
  name: string;
  note: string;
  price: number;
  /** What the pill says once the lot has it, or null while it can still be bought. */
  owned: string | null;
  icon: () => Graphics;
  buy: (slotIndex: number) => string | null;
}

/** The three things for sale at a lot: tables, a sign board and a light box. */
export function shopItems(sim: Sim, slot: Slot): ShopItem[] {
  const shop = Sim.SHOP;
  const extra = slot.extraTables ?? 0;
  return [
    {
      name: T.tables,
      note: T.tablesNote(extra, shop.maxExtraTables),
      price: shop.table,
      owned: extra >= shop.maxExtraTables ? T.tablesFull : null,
      icon: tableIcon,
      buy: (i) => sim.buyTable(i),
    },
    { name: T.standee, note: T.standeeNote, price: shop.standee, owned: slot.standee ? T.owned : null, icon: boardIcon, buy: (i) => sim.buyStandee(i) },
    { name: T.lightbox, note: T.lightboxNote, price: shop.lightbox, owned: slot.lightbox ? T.owned : null, icon: lightboxIcon, buy: (i) => sim.buyLightbox(i) },
  ];
}

/** A pill that only shows a state: drawn in its colour, reported as off, taking no taps. */
function statePill(caption: string): Container {
  const pill = pillButton(caption, OWNED_GREY, () => {}, true, 24);
  pill.label = controlLabel(caption, false);
  pill.eventMode = 'none';
  pill.cursor = 'default';
  return pill;
}

function itemCard(hud: Hud, content: Container, slot: Slot, item: ShopItem, i: number): void {
  const sim = hud.sim;
  const x = CARD.x + CARD.pitch * i;
  const cx = x + CARD.w / 2;
  const icon = item.icon();
  icon.scale.set(1.3);
  icon.position.set(cx, 380);
  const name = bakedText(item.name, uiText(28, '700', uiColours.ink));
  name.anchor.set(0.5);
  name.position.set(cx, 450);
  const note = autoText(item.note, uiText(20, '600', uiColours.muted));
  fitWidth(note, 230);
  note.position.set(cx - note.width / 2, 490 - note.height / 2);
  const buy = () => {
    const refusal = item.buy(slot.index);
    if (refusal) hud.fail(refusal);
    else hud.toast(T.bought(item.name, stallOf(slot)?.short ?? ''));
    openSupply(hud);
  };
  const pill = item.owned ? statePill(item.owned) : pillButton(T.price(item.price), uiColours.green, buy, sim.coins >= item.price, 24);
  pill.position.set(cx - pill.width / 2, 560 - pill.height / 2);
  content.addChild(nineSliceBox(x, CARD.y, CARD.w, CARD.h, 22, 3, CARD_STROKE, CARD_FILL), icon, name, note, pill);
}

/** The supply shop for the HUD's supply lot: a tab per owned lot and three things to buy for it. */
export function openSupply(hud: Hud): void {
  const sim = hud.sim;
  const owned = sim.ownedSlots;
  const content = openFrame(hud, 'supply', T.supplyTitle, owned.length > 0 ? T.supplySub : T.supplyNone, 680);
  if (owned.length === 0) return;
  if (!owned.some((slot) => slot.index === hud.supplySlot)) hud.supplySlot = owned[0].index;
  const labels = stallTabLabels(owned);
  const tabs = owned.map((slot) => ({ key: String(slot.index), label: labels.get(slot.index)! }));
  const strip = new TabStrip(tabs, String(hud.supplySlot), uiColours.brick, (key) => {
    hud.supplySlot = Number(key);
    openSupply(hud);
  });
  strip.position.set(44, 150);
  content.addChild(strip);
  const slot = sim.slots[hud.supplySlot];
  shopItems(sim, slot).forEach((item, i) => itemCard(hud, content, slot, item, i));
}

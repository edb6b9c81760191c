// Buying extras for a lot: more tables, a sign board, a light box. They are
// tools, not fixed assets, so their price goes straight to expenses.

import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';
import { stallOf } from './stallNames';
import { extrasTexts, lotTexts } from './texts';
import { laterSlotFields } from './slotFields';

declare module '../records' {
  interface Slot {
    /** Tables bought beyond the tier's own. */
    extraTables?: number;
    /** The sign board and the light box bought for the lot. */
    standee?: boolean;
    lightbox?: boolean;
  }
}

laterSlotFields.register(['extraTables', 'standee', 'lightbox']);

declare module '../Sim' {
  interface Sim {
    buyTable(slotIndex: number): string | null;
    buyStandee(slotIndex: number): string | null;
    buyLightbox(slotIndex: number): string | null;
  }
}

/** Tools bought for a lot are booked as administrative expense. */
const TOOLS_ACCOUNT = '6422';

/** The refusals every purchase shares, then the purchase itself. */
function purchase(
  sim: Sim,
  slotIndex: number,
  price: number,
  refusal: (slot: Slot) => string | null,
  text: (short: string) => string,
  apply: (slot: Slot) => void,
): string | null {
  const slot = sim.slots[slotIndex];
  if (!slot?.stallId) return extrasTexts.noStall;
  const refused = refusal(slot);
  if (refused) return refused;
  if (sim.coins < price) return lotTexts.need(price);
  apply(slot);
  sim.spend(`stall.${slotIndex}`, text(stallOf(slot)?.short ?? ''), price, { account: TOOLS_ACCOUNT });
  return null;
}

simMethods({
  buyTable(slotIndex: number): string | null {
    return purchase(
      this,
      slotIndex,
      Sim.SHOP.table,
      (slot) => ((slot.extraTables ?? 0) >= Sim.SHOP.maxExtraTables ? extrasTexts.noRoom : null),
      extrasTexts.table,
      (slot) => {
        slot.extraTables = (slot.extraTables ?? 0) + 1;
      },
    );
  },

  buyStandee(slotIndex: number): string | null {
    return purchase(
      this,
      slotIndex,
      Sim.SHOP.standee,
      (slot) => (slot.standee ? extrasTexts.hasStandee : null),
      extrasTexts.standee,
      (slot) => {
        slot.standee = true;
      },
    );
  },

  buyLightbox(slotIndex: number): string | null {
    return purchase(
      this,
      slotIndex,
      Sim.SHOP.lightbox,
      (slot) => (slot.lightbox ? extrasTexts.hasLightbox : null),
      extrasTexts.lightbox,
      (slot) => {
        slot.lightbox = true;
      },
    );
  },
});

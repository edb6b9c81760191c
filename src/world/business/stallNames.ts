// How texts name a lot's stall kind: its short name where one is given.

import { stallCatalog } from '../../content';
import type { StallDef } from '../../content';
import type { Slot } from '../records';

/** The stall kind of that id, or null for none or a kind the catalog lost. */
export function stallKind(id: string | null | undefined): StallDef | null {
  return id && stallCatalog.has(id) ? stallCatalog.get(id) : null;
}

/** The stall kind of a lot, or null for a free lot or a kind the catalog lost. */
export function stallOf(slot: Slot | undefined): StallDef | null {
  return stallKind(slot?.stallId);
}

/** The short name, else the name. */
export function shortOrName(def: StallDef | null): string {
  return def ? def.short || def.name : '';
}

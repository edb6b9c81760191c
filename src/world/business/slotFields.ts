// The optional fields of a lot, registered unset by the concerns that write
// them, so that every lot starts with all of them and all lots share one
// layout (a lot is read on almost every step).

import { LaterFields } from '../core/layout';
import type { Slot } from '../records';

export type LaterSlotField = {
  [K in keyof Slot]-?: undefined extends Slot[K] ? K : never;
}[keyof Slot];

export const laterSlotFields = new LaterFields<LaterSlotField>('lot');

// The fields a worker and the hero carry for the staff's day on top of the
// world's own records, typed once for every file of the staff.

import type { ContactErrand } from '../../social/contacts';
import type { LiquidationItem } from '../liquidation/liquidation';
import type { Broom } from './broom';
import type { Lunch } from './work/lunch';
import { laterHeroFields } from '../../hero/heroFields';
import { laterWorkerFields } from './workerFields';

/** A table carried out or in: the lot, which way, its stage 0..1 and the seconds in it. */
export interface TableJob {
  slot: number;
  out: boolean;
  stage: number;
  t: number;
}

/** The hero's morning chores. */
export type HeroChore = 'sweep' | 'uncover';

declare module '../../records' {
  interface Worker {
    /** The lot he helps at, while his own is quiet. */
    helping?: number;
    /** Seconds without anything to do. */
    idle?: number;
    /** A seller's calling-out walk: the spot he walks to. */
    hawkX?: number;
    /** Before a walk, the idle seconds it waits for; at a spot, the seconds spent there (−1 on the way). */
    hawkT?: number;
    /** Seconds his serving target has been missing. */
    lostT?: number;
    /** The dish he eats on his break. */
    snack?: string | null;
    /** What his hand does for the figure to show, counting down. */
    act?: { kind: 'pick' | 'drop'; x: number; y: number; t: number } | null;
    /** Wages earned today (k). */
    earned?: number;
    chore?: HeroChore | null;
    brk?: Lunch | null;
    /** A contact errand run for the player. */
    errand?: ContactErrand | null;
    tableJob?: TableJob | null;
    carryTable?: boolean;
    broom?: Broom | null;
    /** Where he runs from in a scare, and for how long. */
    panic?: { x: number; y: number; t: number };
  }
  interface Hero {
    /** 0..2; a new game's hero starts a little hungry. */
    hunger?: number;
    tableJob?: TableJob | null;
    /** What he carries in front: a table, or another piece of a stall being cleared. */
    carry?: LiquidationItem | null;
    chore?: HeroChore | null;
    /** The x of the chore's spot. */
    choreX?: number;
    broom?: Broom | null;
    brk?: Lunch | null;
    /** The dish he eats on his break. */
    snack?: string | null;
  }
  interface TaskKinds {
    toBuyer: true;
    toSupplier: true;
    return: true;
    sweep: true;
    toBin: true;
    setup: true;
  }
}

laterHeroFields.register(['hunger', 'tableJob', 'carry', 'chore', 'choreX', 'broom', 'brk', 'snack']);
laterWorkerFields.register([
  'helping',
  'idle',
  'hawkX',
  'hawkT',
  'lostT',
  'snack',
  'act',
  'chore',
  'brk',
  'errand',
  'tableJob',
  'carryTable',
  'broom',
  'panic',
]);

// Deliveries and build crews, the morning preparation at the stand and the
// broom work of the hero and the staff.

import { simFields } from '../extendSim';
import './staff/broom';
import './staff/morningPrep';
import './staff/openingScene';
import './staff/crew/shuttle';
import './staff/crew/truck';
import './staff/crew/furnish';
import './staff/crew/handover';
import './staff/crew/updateDeliveries';

export type { Broom } from './staff/broom';
export type { MorningPrep } from './staff/morningPrep';

export interface Booth {
  placed: boolean;
  x: number;
  y: number;
}

declare module '../Sim' {
  interface Sim {
    /** Where the ticket cabinet is drawn. */
    booth: Booth;
    /** The signing table of the opening tutorial stands. */
    introTable: boolean;
    /** Every build and upgrade under way, one step. */
    updateDeliveries(dt: number): void;
  }
}

simFields(() => ({ booth: { placed: true, x: 0, y: 0 }, introTable: false }));

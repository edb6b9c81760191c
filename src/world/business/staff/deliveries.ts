// Deliveries and build crews, the morning preparation at the stand and the
// broom work of the hero and the staff.

import { simFields } from '../../extendSim';
import './broom';
import './morningPrep';
import './openingScene';
import './crew/shuttle';
import './crew/truck';
import './crew/furnish';
import './crew/handover';
import './crew/updateDeliveries';

export type { Broom } from './broom';
export type { MorningPrep } from './morningPrep';

export interface Booth {
  placed: boolean;
  x: number;
  y: number;
}

declare module '../../Sim' {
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

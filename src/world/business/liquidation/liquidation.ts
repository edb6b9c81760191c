// Closing a stall: selling the remaining ingredients, pausing the trade, or
// selling off the whole lot in one of three ways, each played as a scene
// with the hero that ends with the lot cleared and a closure paper. Also
// the worth of the business and the causes shown when a game is lost.

import { simFields, simStatics } from '../../extendSim';
import { bankruptcyLessons } from './bankruptcyLessons';
import type { BankruptcyLesson } from './bankruptcyLessons';
import './clearSlot';
import './valuation';
import './closing';
import './scene';
import './bankruptChain';

export type LiquidationMode = 'quick' | 'retail' | 'transfer';
export type LiquidationPhase =
  | 'inventory'
  | 'retail'
  | 'transfer'
  | 'truck'
  | 'appraise'
  | 'load'
  | 'dismantle'
  | 'pay'
  | 'leave';
export type LiquidationItem = 'table' | 'crate' | 'sign' | 'lightbox';

export interface Liquidation {
  slot: number;
  phase: LiquidationPhase;
  mode: LiquidationMode;
  /** Seconds in the phase. */
  t: number;
  /** Pieces still to move. */
  items: LiquidationItem[];
  loaded: number;
  /** What the hero is at: null, "photo", "asked", "carry:<item>" (fetching), an item (carrying), "talk", "talked", "tools". */
  carrying: string | null;
  truck: number | null;
  /** The buyer, the neighbour of a retail sale or the newcomer of a transfer. */
  buyer: number | null;
  /** What the buyer pays (k). */
  offer: number;
  shots: number;
  retailPaid: number;
  /** Price of the piece in hand. */
  price: number;
  name: string;
  /** Counter x, kept after the lot is cleared. */
  cx: number;
  /** World seconds of the scene's last step forward (its start, a new phase, a piece moved): three game hours without one give it up. */
  progressAt: number;
}

declare module '../../Sim' {
  interface Sim {
    liquidation: Liquidation | null;
    /** Settle the wage debt once the running liquidation is done. */
    liqSettle: boolean;
  }
  namespace Sim {
    /** The six cautionary stories the opening prologue plays. */
    const bankruptcyLessons: readonly BankruptcyLesson[];
  }
}

simStatics({ bankruptcyLessons });

simFields(() => ({ liquidation: null, liqSettle: false }));

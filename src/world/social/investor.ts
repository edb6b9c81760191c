// The investor's state: his next visit, the deals and declines, the links
// handed out and a package not yet paid; the visit itself and the stage.

import { simFields, simMethods } from '../extendSim';
import './angel/angelDeal';
import './angel/angelVisit';

export interface AngelState {
  nextDay: number;
  /** Hour of today's visit, −1 when none. */
  at: number;
  skips: number;
  /** Investor payouts so far. */
  deals: number;
  sent: string[];
  rot: number;
  /** A package not yet paid. */
  pending: { amount: number; name: string } | null;
  pendT: number;
}

export interface AngelVisit {
  personId: number;
  phase: 'arrive' | 'coming' | 'call' | 'talk' | 'offer' | 'away' | 'handshake' | 'give' | 'leaving';
  t: number;
  age?: number;
  /** The package offered. */
  pkg?: string;
  ctx?: string;
  sub?: string;
  url?: string;
  meetX: number;
  meetY: number;
  /** A car arrival's car and driver. */
  car?: number;
  driver?: number;
}

declare module '../Sim' {
  interface Sim {
    angel: AngelState;
    angelTrouble: { day: number; kind: string } | null;
    angelVisit: AngelVisit | null;
    angelOffer: boolean;
    angelCardUp: boolean;
    stageCast: number[];
    angelStageNow: { x: number; y: number } | null;
    angelClearT: number;
    /** Clock time until which the street is hyped. */
    hypeUntil: number;
    updateAngel(dt: number): void;
    /** An investor link remains unsent. */
    angelHasOffer(): boolean;
    /** A staged visit holds the pavement; other scenes wait. */
    angelLive(): boolean;
    /** The investor's card is showing (he waits) or closed. */
    setAngelCardUp(up: boolean): void;
  }
}

simFields(() => ({
  angel: { nextDay: 3, at: -1, skips: 0, deals: 0, sent: [], rot: 0, pending: null, pendT: 0 },
  angelTrouble: null,
  angelVisit: null,
  angelOffer: false,
  angelCardUp: false,
  stageCast: [],
  angelStageNow: null,
  angelClearT: 0,
  hypeUntil: -1,
}));

simMethods({
  setAngelCardUp(up: boolean): void {
    this.angelCardUp = up;
  },
});

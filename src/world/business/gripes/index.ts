// The landlords' goodwill: littering, raids and being kept waiting hurt it,
// neglect lets it cool, and a landlord who is fed up comes to complain and
// asks for a higher rent, a compensation or a talk.

import { simFields, simStatics } from '../../extendSim';
import type { Place } from '../leases';
import './landlordMood';
import './gripeVisit';

export type GripeCause = 'dirty' | 'raid' | 'wait' | 'late' | 'cold';
export type GripeAnswer = 'raise' | 'pay' | 'talk' | 'leave';

export interface LandlordMood {
  /** Best score of the landlord seen since the record began. */
  base: number;
  /** Gripes settled by a raise or a payment, and failed talks. */
  strikes: number;
  /** Rent multiplier. */
  mult: number;
  /** Day of the last gripe (or of the record's making). */
  last: number;
  cause?: GripeCause;
  /** A gripe visit is due. */
  due?: boolean;
}

export interface GripeVisit {
  place: Place;
  pid: number;
  sub: number;
  st: number;
  level: number;
  answer: GripeAnswer | null;
  /** A talk won the landlord over. */
  ok: boolean;
  side: -1 | 1;
}

export interface GripeTuning {
  ratio: number;
  dropRatio: number;
  gapDays: number;
  raise: readonly number[];
  pay: readonly number[];
  multMax: number;
}

declare module '../../Sim' {
  interface Sim {
    gripeVisit: GripeVisit | null;
    /** The gripe card should be shown. */
    gripeAsk: boolean;
    /** House keys the neighbours moved out of. */
    vacated: string[];
  }
  namespace Sim {
    const GRIPE: Readonly<GripeTuning>;
  }
}

simStatics({
  GRIPE: Object.freeze({
    ratio: 0.6,
    dropRatio: 0.75,
    gapDays: 4,
    raise: Object.freeze([0.15, 0.25, 0.4]),
    pay: Object.freeze([0.35, 0.7, 1.2]),
    multMax: 2.5,
  }),
});

simFields(() => ({ gripeVisit: null, gripeAsk: false, vacated: [] }));

// The records of reactions, crowd hotspots, rumours and work zones. The
// reactions' step is in react/, the crowds and the work zones in crowd/.

import { simFields } from '../extendSim';
import { laterPersonFields } from '../core/people';

export interface StreetRumour {
  topic: string;
  day: number;
  hour: number;
  told: number;
}

export type ReactionKind =
  | 'yield'
  | 'kid'
  | 'gather'
  | 'watch'
  | 'live'
  | 'call'
  | 'stop'
  | 'yell'
  | 'hit'
  | 'block'
  | 'shelter'
  | 'splash'
  | 'meet'
  | 'gust'
  | 'pet'
  | 'lost'
  | 'flee';

/** A person's running reaction: it looks at (x, y) for `t0` seconds, `t` of them left. */
export interface Reaction {
  kind: ReactionKind;
  t: number;
  t0: number;
  x?: number;
  y?: number;
  /** Where it goes first. */
  ax?: number;
  ay?: number;
  /** The variant of the kind. */
  n?: number;
  /** The other party. */
  foe?: number | boolean;
  /** Arrived and settled; told to break off. */
  stay?: boolean;
  fled?: boolean;
  /** A phase or angle kept between steps. */
  ang?: number;
  /** A ball hit the head. */
  head?: boolean;
  /** The hotspot key of a gathering. */
  hot?: string;
  /** The work zone key of a yielding person. */
  zone?: string;
}

/** A reaction's fields besides its kind and clock. */
export type ReactionFields = Omit<Partial<Reaction>, 'kind' | 't' | 't0'>;

/**
 * A reaction of the kind with t of its t0 seconds left. Every reaction is
 * made here with all its fields, set or not, in one order: reactions of all
 * kinds then share one layout, and the people step reads theirs fast.
 */
export function newReaction(kind: ReactionKind, t: number, t0: number, fields: ReactionFields = {}): Reaction {
  return {
    kind,
    t,
    t0,
    x: fields.x,
    y: fields.y,
    ax: fields.ax,
    ay: fields.ay,
    n: fields.n,
    foe: fields.foe,
    stay: fields.stay,
    fled: fields.fled,
    ang: fields.ang,
    head: fields.head,
    hot: fields.hot,
    zone: fields.zone,
  };
}

export type HotspotKind = 'danger' | 'scandal' | 'odd' | 'fun';

/** Something people gather round: a scene's spot, or a short flash (key "f" and a fresh id). */
export interface Hotspot {
  key: string;
  x: number;
  y: number;
  kind: HotspotKind;
  /** What people talk about (the line key "crowd." + topic). */
  topic: string;
  /** How strongly it draws people, 0..1. */
  power: number;
  /** A flash's expiry (elapsed seconds). */
  until?: number;
  /** People gathered round it (in `hotspotsNow`). */
  watchers?: number;
}

/** A stretch of sidewalk kept clear for a crew ("tow", "liq", "inspect", "setup.<lot>"). */
export interface WorkZone {
  key: string;
  x: number;
  /** Half width. */
  r: number;
  /** The crew, who are not pushed out. */
  cast: number[];
  truck: number | null;
}

declare module '../records' {
  interface Person {
    react?: Reaction;
  }
  interface PersonStates {
    gawking: true;
  }
}

laterPersonFields('react');

declare module '../Sim' {
  interface Sim {
    rumors: StreetRumour[];
    /** The last hotspots' topics and watchers, by key. */
    prevSpots: Map<string, { topic: string; watchers: number }>;
    flashes: Hotspot[];
    hotspotsNow: Array<Hotspot & { watchers: number }>;
    crowdT: number;
    workZonesNow: WorkZone[];
    workT: number;
  }
}

simFields(() => ({
  rumors: [],
  prevSpots: new Map<string, { topic: string; watchers: number }>(),
  flashes: [],
  hotspotsNow: [],
  crowdT: 0,
  workZonesNow: [],
  workT: 0,
}));

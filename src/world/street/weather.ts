// The records of the weather and the flood tide. The day's weather and its
// step, and the flood with its step, are in tide/.

import { simFields } from '../extendSim';
import type { Look } from '../records';
import { laterHeroFields } from '../hero/heroFields';
import { laterWorkerFields } from '../business/staff/workerFields';

export type WeatherKind = 'nang' | 'rao' | 'dam' | 'giong' | 'lanh' | 'thuong';

export interface Weather {
  /** How hard it rains now, 0..1. */
  rain: number;
  /** How wet the street is, 0..1. */
  wet: number;
  flood: number;
  rainAt: number;
  rainEnd: number;
  /** Today's kind: sunny, shower, long drizzle, thunderstorm, cool or ordinary. */
  kind: WeatherKind;
  rainMax: number;
  wind: number;
}

/** The flood tide: the day of the next one, and the absolute hours (day × 24 + hour) of the current or coming one. */
export interface Tide {
  next: number;
  start?: number;
  end?: number;
}

/** A rider who left the motorbike in the flood, to come back for it at `back` (absolute hour). */
export interface TideLeft {
  vid: number;
  look: Look;
  back: number;
  def: string;
}

/** The game a flood party plays. */
export type PartyGame = 'cards' | 'beer';

declare module '../records' {
  interface Hero {
    fun?: PartyGame | null;
  }
  interface Worker {
    fun?: PartyGame | null;
  }
}

laterHeroFields.register(['fun']);
laterWorkerFields.register(['fun']);

declare module '../Sim' {
  interface Sim {
    weather: Weather;
    tide: Tide;
    tideLeft: TideLeft[];
    tideCarT: number;
    tideQuitT: number;
    tideFallT: number;
    tideCarLineT: number;
    /** Riders down in the water. */
    tideFalls: Array<{ vid: number; pid: number; t: number }>;
  }
}

simFields(() => ({
  weather: { rain: 0, wet: 0, flood: 0, rainAt: -1, rainEnd: -1, kind: 'thuong', rainMax: 1, wind: 0 },
  tide: { next: 0 },
  tideLeft: [],
  tideCarT: 0,
  tideQuitT: 20,
  tideFallT: 12,
  tideCarLineT: 6,
  tideFalls: [],
}));

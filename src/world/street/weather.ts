// Weather, rain and the flood tide. The operations get their bodies with the
// street events; until then the sky stays as it was planned at construction
// (an ordinary day) and no tide comes.

import { simFields, simMethods } from '../extendSim';

export interface Weather {
  /** How hard it rains now, 0..1. */
  rain: number;
  /** How wet the street is, 0..1. */
  wet: number;
  flood: number;
  rainAt: number;
  rainEnd: number;
  /** Today's kind: nang, rao, dam, giong, lanh or thuong. */
  kind: string;
  rainMax: number;
  wind: number;
}

declare module '../Sim' {
  interface Sim {
    weather: Weather;
    tide: { next: number; [more: string]: unknown };
    tideLeft: number[];
    tideCarT: number;
    tideQuitT: number;
    tideFallT: number;
    tideCarLineT: number;
    tideFalls: unknown[];
    /** Draws today's weather kind and its rain hours. */
    planRain(): void;
    updateWeather(dt: number): void;
    /** Plans and ends the flood tide at a day's start. */
    tideDay(): void;
    /** Flood level 0..1. */
    readonly tideLv: number;
    /** The flood closes that lot today. */
    tideClosed(slotIndex: number): boolean;
    updateTide(dt: number): void;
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

simMethods({
  planRain(): void {},
  updateWeather(): void {},
  tideDay(): void {},
  get tideLv(): number {
    return 0;
  },
  tideClosed(): boolean {
    return false;
  },
  updateTide(): void {},
});

// The day's weather and its smooth values: a kind drawn each morning with
// its rain spell, and every step the rain, the wind, how wet the street is
// and how much water stands on it.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { WeatherKind } from '../weather';

declare module '../../Sim' {
  interface Sim {
    /** Draws today's weather kind and its rain spell. */
    planRain(): void;
    updateWeather(dt: number): void;
  }
}

interface Spell {
  kind: WeatherKind;
  /** The upper end of the draw that picks this kind. */
  below: number;
  /** The spell: its start and length in hours (base and spread), its strength, and the chance it comes at all. */
  rain?: { at: number; atSpread: number; len: number; lenSpread: number; max?: number; chance?: number };
}

const KINDS: readonly Spell[] = [
  { kind: 'nang', below: 0.2 },
  { kind: 'rao', below: 0.45, rain: { at: 13, atSpread: 4, len: 0.6, lenSpread: 0.7 } },
  { kind: 'dam', below: 0.57, rain: { at: 8.5, atSpread: 5, len: 3, lenSpread: 2.5, max: 0.42 } },
  { kind: 'giong', below: 0.69, rain: { at: 15, atSpread: 3, len: 1, lenSpread: 0.8 } },
  { kind: 'lanh', below: 0.81 },
  { kind: 'thuong', below: 1, rain: { at: 12, atSpread: 5.5, len: 0.5, lenSpread: 0.6, max: 0.7, chance: 0.3 } },
];
const RAIN_EASE = 0.45;
const WIND_EASE = 0.8;
/** The flood's rain is at least this strong. */
const FLOOD_RAIN = 0.55;
const STORM_WIND = { base: 0.55, gusts: 0.45, slow: 0.7, fast: 1.9 };
const SHOWER_WIND = 0.25;
const WETS_ABOVE = 0.2;
const WETTING = 0.09;
const STANDS_ABOVE = 0.6;
const FLOODING = 0.05;
const DRYING = 0.022;
const DRAINING = 0.03;
const TIDE_WET = 1.2;

function windTarget(sim: Sim, raining: boolean): number {
  const w = sim.weather;
  if (!raining) return 0;
  if (w.kind === 'giong') {
    const t = sim.elapsed;
    return STORM_WIND.base + STORM_WIND.gusts * Math.max(0, Math.sin(STORM_WIND.slow * t) * Math.sin(STORM_WIND.fast * t));
  }
  return w.kind === 'rao' ? SHOWER_WIND : 0;
}

simMethods({
  planRain(): void {
    const w = this.weather;
    w.wind = 0;
    w.rainAt = -1;
    w.rainEnd = -1;
    w.rainMax = 1;
    const t = this.rand();
    const spell = KINDS.find((k) => t < k.below) ?? KINDS[KINDS.length - 1];
    w.kind = spell.kind;
    const rain = spell.rain;
    if (!rain || (rain.chance !== undefined && this.rand() >= rain.chance)) return;
    w.rainAt = rain.at + rain.atSpread * this.rand();
    w.rainEnd = w.rainAt + rain.len + rain.lenSpread * this.rand();
    w.rainMax = rain.max ?? 1;
  },

  updateWeather(dt: number): void {
    const w = this.weather;
    const h = this.hour;
    const floodRain = this.tideRain();
    const spell = w.rainAt > 0 && h >= w.rainAt && h < w.rainEnd && this.phase === 'open';
    const raining = spell || floodRain;
    const target = raining ? Math.max(w.rainMax, floodRain ? FLOOD_RAIN : 0) : 0;
    w.rain += (target - w.rain) * Math.min(1, RAIN_EASE * dt);
    w.wind += (windTarget(this, raining) - w.wind) * Math.min(1, WIND_EASE * dt);
    if (w.rain > WETS_ABOVE) {
      w.wet = Math.min(1, w.wet + w.rain * dt * WETTING);
      w.flood = Math.min(1, w.flood + Math.max(0, w.rain - STANDS_ABOVE) * dt * FLOODING);
    } else {
      w.wet = Math.max(0, w.wet - DRYING * dt);
      w.flood = Math.max(0, w.flood - DRAINING * dt);
    }
    const level = this.tideLv;
    if (level > 0) {
      w.wet = Math.max(w.wet, Math.min(1, TIDE_WET * level));
      w.flood = Math.max(w.flood, level);
    }
  },
});

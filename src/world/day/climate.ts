// Weather-driven values that shape demand and dress: the heat of the day,
// the cool of the morning and evening, the drinks-and-snacks swing, and the
// meal peaks of appetite.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** 0..1: midday heat, damped by rain. */
    readonly heat: number;
    /** 0..1: morning and evening cool, raised by a wet street. */
    readonly coolness: number;
    /** Demand factor of a stall kind in today's weather. */
    weatherDemand(stallId: string): number;
    /** 0.25..1: how hungry the street is at that hour. */
    appetite(hour: number): number;
  }
}

const heatFactor: Record<string, number> = { nang: 1, thuong: 0.45, lanh: 0.1 };
const drinks = new Set(['nuocmia', 'che', 'caphe']);
const warmSnacks = new Set(['xoi', 'cavien', 'bapxao']);

/** A meal peak centred on hour c with width s. */
function peak(hour: number, c: number, s: number): number {
  const z = (hour - c) / s;
  return Math.exp(-z * z);
}

simMethods({
  get heat(): number {
    const h = this.hour;
    const sun = h > 10 && h < 16 ? Math.sin(((h - 10) / 6) * Math.PI) : 0;
    return sun * (heatFactor[this.weather.kind] ?? 0.3) * (1 - this.weather.rain);
  },

  get coolness(): number {
    const h = this.hour;
    const m = h < 10 ? (10 - h) / 5 : 0;
    const base = this.weather.kind === 'lanh' ? m + 0.25 : 0.3 * m;
    return Math.min(1, base + 0.25 * this.weather.wet + (h > 19 ? 0.2 : 0));
  },

  weatherDemand(stallId: string): number {
    if (drinks.has(stallId)) return 1 + 0.8 * this.heat - 0.35 * this.coolness;
    if (warmSnacks.has(stallId)) return 1 + 0.45 * this.coolness + 0.25 * this.weather.rain - 0.3 * this.heat;
    return 1;
  },

  appetite(hour: number): number {
    const meals = Math.max(peak(hour, 7, 1.2), peak(hour, 12, 1.1), peak(hour, 15.5, 1), peak(hour, 18.8, 1.3));
    return Math.min(1, 0.25 + 0.75 * meals);
  },
});

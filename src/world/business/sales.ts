// Sales and serving at the lots and the stand. The operations get their
// bodies with the street trade; until then they leave the world unchanged.

import type { GoodsDef } from '../../content';
import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Play state of a service stall's scripted serving, per lot (transient). */
    serviceSt: Record<number, unknown>;
    /** Goods kinds whose tickets expired today. */
    expiredToday: Record<string, boolean>;
    stationLost: Map<number, number>;
    /** Last time each drama key was shown (its rate limit). */
    shopDramaAt: Record<string, number>;
    /** Returns the day's unsold tickets at the draw hour. */
    expireGoods(goods: GoodsDef): void;
    /** A rate-limited banner over the street. */
    shopDrama(
      key: string,
      text: string,
      x: number,
      y: number,
      colour: number,
      gap?: number,
      shake?: number,
      size?: number,
    ): void;
  }
}

simFields(() => ({
  serviceSt: {},
  expiredToday: {},
  stationLost: new Map<number, number>(),
  shopDramaAt: {},
}));

simMethods({
  expireGoods(): void {},
  shopDrama(): void {},
});

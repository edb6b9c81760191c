// The traffic light at the crossroads: an 18 s cycle of green, yellow and red.

import { simMethods } from '../extendSim';

export type LightColour = 'green' | 'yellow' | 'red';

declare module '../Sim' {
  interface Sim {
    readonly light: LightColour;
    /** Seconds of red left; 0 while the light is not red. */
    readonly redLeft: number;
  }
}

const CYCLE = 18;
const GREEN_UNTIL = 9;
const YELLOW_UNTIL = 11;

simMethods({
  get light(): LightColour {
    const t = this.elapsed % CYCLE;
    if (t < GREEN_UNTIL) return 'green';
    return t < YELLOW_UNTIL ? 'yellow' : 'red';
  },

  get redLeft(): number {
    const t = this.elapsed % CYCLE;
    return t >= YELLOW_UNTIL ? CYCLE - t : 0;
  },
});

// Achievements and the perks they give; judging them comes with the social
// life, so until then no perk is active.

import { simFields, simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    achieved: Record<string, number>;
    achT: number;
    perkUsed: Record<string, number>;
    discount: { supply: number; veso: number };
    /** The achievement of that id has been reached. */
    perk(id: string): boolean;
    /** Records newly reached achievements every 3 s outside the demo world and the tutorial. */
    updateAchievements(dt: number): void;
  }
}

simFields(() => ({
  achieved: {},
  achT: 2,
  perkUsed: {},
  discount: { supply: 0, veso: 0 },
}));

simMethods({
  perk(): boolean {
    return false;
  },
  updateAchievements(): void {},
});

// The player character's own step; its body comes with the player character.

import { simMethods } from './extendSim';

declare module './Sim' {
  interface Sim {
    updateHero(dt: number): void;
  }
}

simMethods({
  updateHero(): void {},
});

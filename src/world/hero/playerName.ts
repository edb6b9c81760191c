// The name the player gives at a new game; the hero signs sales and is
// addressed by it.

import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    namePlayer(name: string): void;
  }
}

simMethods({
  namePlayer(name: string): void {
    this.playerName = name;
  },
});

// The afternoon lottery draw and the winners who come to cash in. The
// operations get their bodies with the street trade; until then they leave
// the world unchanged.

import { simFields, simMethods } from '../extendSim';

export interface Winner {
  /** k the stand receives when the winner cashes the ticket. */
  reward: number;
  prize: string;
  /** Arrival time as day + hour / 100. */
  at: number;
}

export interface LotteryState {
  soldToday: number;
  /** Consecutive draws without a win. */
  dry: number;
  drawn: boolean;
  winners: Winner[];
}

declare module '../Sim' {
  interface Sim {
    lottery: LotteryState;
    drawLottery(): void;
    spawnWinner(winner: Winner): void;
  }
}

simFields(() => ({ lottery: { soldToday: 0, dry: 0, drawn: false, winners: [] } }));

simMethods({
  drawLottery(): void {},
  spawnWinner(): void {},
});

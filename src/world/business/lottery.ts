// The afternoon lottery draw and the winners who come to cash in. Every
// ticket sold today may win; the agent pays the stand a bonus per winning
// ticket, and a dry spell makes a win likelier.

import { roundHalfUp } from '../../shared';
import { goodsCatalog } from '../../content';
import { simFields, simMethods } from '../extendSim';
import { lotteryTexts } from './texts';
import { laterPersonFields } from '../core/people';

declare module '../records' {
  interface Person {
    /** A winner's payout (k) and the name of the prize. */
    reward?: number;
    prize?: string;
  }
}

laterPersonFields('reward', 'prize');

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
    /** Today's draw over the tickets sold today. */
    drawLottery(): void;
    /** Brings a queued winner onto the street to cash the ticket. */
    spawnWinner(winner: Winner): void;
  }
}

/** Prize bands by a uniform draw: below `upTo` wins `prize`, worth `value` (k). */
const prizeBands: ReadonlyArray<{ upTo: number; prize: string; value: number }> = [
  { upTo: 0.55, prize: 'giải tám', value: 100 },
  { upTo: 0.83, prize: 'giải bảy', value: 200 },
  { upTo: 0.96, prize: 'giải sáu', value: 400 },
  { upTo: 0.995, prize: 'giải năm', value: 1000 },
  { upTo: Infinity, prize: 'giải ba', value: 10000 },
];

const BASE_CHANCE = 0.025;
const DRY_STEP = 0.2;
const MAX_CHANCE = 0.05;
const BONUS_SHARE = 0.1;
const EVENING_SHARE = 0.6;
const WINNER_DX = 90;

/** The chance that one ticket wins after `dry` draws without a win. */
export function winChance(dry: number): number {
  return Math.min(MAX_CHANCE, BASE_CHANCE * (1 + DRY_STEP * dry));
}

simFields(() => ({ lottery: { soldToday: 0, dry: 0, drawn: false, winners: [] } }));

simMethods({
  drawLottery(): void {
    const lottery = this.lottery;
    lottery.drawn = true;
    const chance = winChance(lottery.dry);
    const doubled = this.perk('ticket_repay') ? 2 : 1;
    let wins = 0;
    let bonus = 0;
    for (let i = 0; i < lottery.soldToday; i++) {
      if (this.rand() >= chance) continue;
      const u = this.rand();
      const band = prizeBands.find((b) => u < b.upTo) ?? prizeBands[prizeBands.length - 1];
      const reward = roundHalfUp(band.value * (0.2 + 0.2 * this.rand()) * doubled);
      bonus += roundHalfUp(band.value * BONUS_SHARE);
      wins++;
      const at =
        this.rand() < EVENING_SHARE
          ? this.day + (16.4 + 4 * this.rand()) / 100
          : this.day + 1 + (6 + 8 * this.rand()) / 100;
      lottery.winners.push({ reward, prize: band.prize, at });
    }
    lottery.dry = wins > 0 ? 0 : lottery.dry + 1;
    if (bonus > 0) {
      this.receive('veso.bonus', lotteryTexts.bonus(wins), bonus);
      this.today.rewards += bonus;
    }
    const { standX, stallY } = this.config;
    this.emit('goods', 'drawn', 'veso', { kind: 'veso', wins, bonus, x: standX, y: stallY - 300 });
  },

  spawnWinner(winner: Winner): void {
    const def = this.pickDef((k) => k.vehicle === 'bo' && !k.passerOnly);
    const look = this.lookFor(def);
    const fromRight = this.rand() < 0.5;
    const home = this.homeSpot();
    const stand = goodsCatalog.list()[0];
    const tower = stand !== undefined && this.levelOf(stand).art === 'tower';
    const stop = tower ? this.config.cornerDoor : home.x + (fromRight ? WINNER_DX : -WINNER_DX);
    const person = this.spawnPerson('visitor', def, look, 'bo', fromRight, stop, home.x);
    if (!person) return;
    person.reward = winner.reward;
    person.prize = winner.prize;
    person.holding = 'ticket';
  },
});

// The day's clock from dayStartHour to dayEndHour over dayLength seconds, the
// selling hours, the start of closing and the closing step itself.

import { Sim } from '../Sim';
import { simMethods } from '../extendSim';

declare module '../Sim' {
  interface Sim {
    /** Game hour with fraction; stops at dayEndHour however far the clock runs. */
    readonly hour: number;
    /** Hours since the first day's midnight: the clock for plans that span days. */
    readonly gameHours: number;
    readonly secondsPerHour: number;
    readonly hoursPerSecond: number;
    /** Phase "open" within the selling hours. */
    readonly selling: boolean;
    /** Switches to "closing" once the clock has run the day's length. */
    checkDayOver(): void;
    /** One step of the phase "closing": the last buyers go, the staff leave, the day ends. */
    stepClosing(dt: number): void;
    /** Days left before the agent debt ends the game, or null while no countdown runs. */
    debtDaysLeft(): number | null;
  }
}

const waitingStates = new Set(['ordered', 'served', 'waving', 'buying', 'toStall']);

simMethods({
  get hour(): number {
    const { dayStartHour, dayEndHour, dayLength } = this.config;
    return dayStartHour + ((dayEndHour - dayStartHour) * Math.min(this.clock, dayLength)) / dayLength;
  },

  get gameHours(): number {
    return this.day * 24 + this.hour;
  },

  get secondsPerHour(): number {
    return this.config.dayLength / (this.config.dayEndHour - this.config.dayStartHour);
  },

  get hoursPerSecond(): number {
    return 1 / this.secondsPerHour;
  },

  get selling(): boolean {
    const h = this.hour;
    return this.phase === 'open' && Sim.SELL_FROM <= h && h < Sim.SELL_TO;
  },

  checkDayOver(): void {
    if (this.phase !== 'open' || this.clock < this.config.dayLength) return;
    this.phase = 'closing';
    this.closingTimer = 0;
    this.emit('game', 'closing', this.day, { day: this.day });
  },

  stepClosing(dt: number): void {
    this.closingTimer += dt;
    const waiting = this.people.filter((p) => (p.kind === 'stall' || p.kind === 'goods') && waitingStates.has(p.state));
    if (waiting.length > 0 && this.closingTimer > 12) {
      for (const p of waiting) {
        this.acqUpset(p, 0.5);
        this.sendAway(p, false);
      }
    }
    const staffGone = this.workers.every((w) => w.shift === 'off');
    if ((waiting.length === 0 && staffGone) || this.closingTimer > 30) {
      for (const w of this.workers) w.shift = 'off';
      this.finishDay();
    }
  },

  debtDaysLeft(): number | null {
    return this.debtDay === null ? null : 10 - (this.day - this.debtDay);
  },
});

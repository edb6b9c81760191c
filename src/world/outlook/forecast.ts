// What the HUD shows of the day ahead: the threat list and the forecast with
// its probabilities, both only while the day is open and live.

import { clamp } from '../core/clamp';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import { forecastLabels as L, upcomingTexts } from '../core/texts';

export interface UpcomingThreat {
  id: string;
  text: string;
  secs: number;
}

export interface ForecastRow {
  id: string;
  icon: string;
  label: string;
  p: number;
  confirmed: boolean;
  secs: number;
  at: number | null;
  now: boolean;
}

declare module '../Sim' {
  interface Sim {
    upcoming(): UpcomingThreat[];
    forecast(): ForecastRow[];
  }
}

/** The hour of today's draw. */
export const DRAW_HOUR = 16.25;
/** The hour from which the drawn tickets are cashed in. */
const CASH_IN_HOUR = 17;

const rainLabels: Record<string, string> = { giong: L.rainGiong, dam: L.rainDam, rao: L.rainRao };

function quiet(sim: Sim): boolean {
  return sim.demo || sim.intro !== null || sim.phase !== 'open';
}

simMethods({
  upcoming(): UpcomingThreat[] {
    if (quiet(this)) return [];
    const now = this.hour;
    const items: Array<[string, number, string]> = [
      ['gang', this.gang.todayAt, upcomingTexts.gang],
      ['power', this.powerAt, upcomingTexts.power],
      ['sweep', this.sweepAt, upcomingTexts.sweep],
    ];
    if (this.weather.rain < 0.05) items.push(['rain', this.weather.rainAt, upcomingTexts.rain]);
    if (!this.lottery.drawn) items.push(['draw', DRAW_HOUR, upcomingTexts.draw]);
    return items
      .filter(([, hour]) => hour > 0 && hour > now)
      .map(([id, hour, text]) => ({ id, text, secs: (hour - now) * this.secondsPerHour }))
      .sort((a, b) => a.secs - b.secs);
  },

  forecast(): ForecastRow[] {
    if (quiet(this)) return [];
    const current = this.hour;
    const sph = this.secondsPerHour;
    const rows: ForecastRow[] = [];
    const add = (id: string, icon: string, label: string, hour: number, index: number, base: number, now: boolean) => {
      if (now) {
        rows.push({ id, icon, label, p: 1, confirmed: true, secs: 0, at: current, now: true });
      } else if (hour > 0 && hour > current) {
        const secs = (hour - current) * sph;
        const confirmed = secs <= Sim.CONFIRM;
        const j = (((this.day * 31 + index * 17) % 11) - 5) / 100;
        const p = confirmed ? 1 : clamp(0.95 - ((hour - current) / 5) * 0.65 + j, 0.2, 0.95);
        rows.push({ id, icon, label, p, confirmed, secs, at: hour, now: false });
      } else {
        rows.push({ id, icon, label, p: base, confirmed: false, secs: Infinity, at: null, now: false });
      }
    };
    const fixed = (id: string, icon: string, label: string, hour: number) => {
      if (hour > current) {
        rows.push({ id, icon, label, p: 1, confirmed: true, secs: (hour - current) * sph, at: hour, now: false });
      }
    };

    const w = this.weather;
    add('gang', 'gang', L.gang, this.gang.todayAt, 1, 0.08, this.incident?.kind === 'extortion');
    const raidHour = this.raidPlan && this.raidPlan.day === this.day ? this.raidPlan.at : -1;
    add('raid', 'raid', L.raid, raidHour, 6, 0.06, this.raid !== null);
    add('power', 'power', L.power, this.powerAt, 2, 0.1, this.powerJob !== null);
    add('sweep', 'sweep', L.sweep, this.sweepAt, 3, 0.1, false);
    add('rain', 'rain', rainLabels[w.kind] ?? L.rain, w.rain > 0.05 ? -1 : w.rainAt, 4, 0.12, w.rain > 0.3);
    if (w.kind === 'nang') add('heat', 'sun', L.heat, current < 11 ? 11 : -1, 7, 0.2, this.heat > 0.55);
    if (w.kind === 'lanh' && current < 10) add('cold', 'cold', L.cold, -1, 8, 0.3, this.coolness > 0.5);
    const angelNow = this.angelVisit !== null && this.angelVisit.phase !== 'leaving';
    if (this.angel.at > 0 || angelNow) add('angel', 'angel', L.angel, this.angel.at, 7, 0, angelNow);

    const lottery = this.lottery;
    const winner = lottery.winners.find((x) => Math.floor(x.at) === this.day);
    if (winner) {
      add('win', 'win', L.win, (winner.at - this.day) * 100, 5, 0, false);
    } else if (!lottery.drawn && lottery.soldToday > 0) {
      const e = Math.min(0.05, 0.025 * (1 + 0.2 * lottery.dry));
      const p = Math.min(0.9, 1 - Math.pow(1 - e, lottery.soldToday));
      rows.push({ id: 'win', icon: 'win', label: L.win, p, confirmed: false, secs: Infinity, at: null, now: false });
    }
    if (lottery.drawn) {
      if (!this.expiredToday['veso']) fixed('draw', 'truck', L.cashIn, CASH_IN_HOUR);
    } else {
      fixed('draw', 'draw', L.draw, DRAW_HOUR);
    }
    for (const order of this.pending) {
      const goods = Boolean(order.goodsId);
      rows.push({
        id: 'order' + (goods ? order.goodsId : order.slot),
        icon: 'truck',
        label: goods ? L.agent : L.supplyTruck,
        p: 1,
        confirmed: true,
        secs: order.dispatched ? 0 : Math.max(0, order.eta),
        at: null,
        now: order.dispatched,
      });
    }
    fixed('close', 'moon', L.close, Sim.SELL_TO);

    const rank = (r: ForecastRow) => (r.now ? 0 : r.confirmed ? 1 : 2);
    return rows.sort((a, b) => {
      const byRank = rank(a) - rank(b);
      if (byRank !== 0) return byRank;
      return rank(a) === 1 ? a.secs - b.secs : rank(a) === 2 ? b.p - a.p : 0;
    });
  },
});

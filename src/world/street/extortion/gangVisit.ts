// The gang's visits: planned at the day's start by its history, three
// motorbikes riding in to the corner, and the answer to their demand.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Look, Person } from '../../records';
import { driveToKerb } from '../../business/driveToKerb';
import { livePeople } from '../sceneKit';

declare module '../../Sim' {
  interface Sim {
    /** The extortion card's answer: true pays, false refuses, "police" calls the police. */
    resolveIncident(answer: boolean | 'police'): void;
  }
}

const FIRST_DAY = 3;
const BASE = 0.03;
const PER_DAY = 0.03;
const CAP = 0.5;
const PAID_CUT = 0.6;
const REFUSED_RISE = 0.5;
const SILENT_PERK = 0.4;
const HOUR_FROM = 9;
const HOUR_SPREAD = 8;
const MEMBERS = 3;
const BEHIND_EACH = 260;
const BEYOND_VIEW = 500;
const CORNER_PARK = 200;
const PARK_GAP = 60;
const BIKE = 'xemay';
const BIKE_COLOUR = 0x2e2a28;
const SHIRTS = [0x2e2a28, 0x5a2a2a, 0x2f3b4c];
const GANG_PATIENCE = 999;
const PAID_RISE = 220;
export const GANG_PAID_TEXT = 'Đưa tiền bảo kê cho giang hồ';

/** Today's chance of a gang visit, from the days since the last and how the player answered before. */
export function gangChance(d: number, paid: number, refused: number, silent: boolean): number {
  const chance = Math.min(CAP, (BASE + PER_DAY * d) * PAID_CUT ** paid * (1 + REFUSED_RISE * refused));
  return silent ? chance * SILENT_PERK : chance;
}

function memberLook(k: number): Look {
  return { shirt: SHIRTS[k], pants: 0x2e2a28, head: k === 0 ? 'hairNeat' : 'cap', accent: 0x2e2a28, top: 'tee' };
}

/** A member still riding in when the gang has been answered keeps riding, past his kerb spot and away. */
function rideOn(sim: Sim, p: Person): void {
  const bike = sim.vehicleById(p.vehicleId);
  if (!bike) return;
  bike.targetX = null;
  bike.doubleParked = undefined;
}

simMethods({
  scheduleGang(): void {
    const g = this.gang;
    const chance = gangChance(this.day - g.lastDay, g.paid, g.refused, this.perk('attic_silent'));
    g.todayAt = this.day >= FIRST_DAY && this.rand() < chance ? HOUR_FROM + HOUR_SPREAD * this.rand() : -1;
  },

  spawnGang(): void {
    const cfg = this.config;
    const length = this.vehicleLength(BIKE);
    let came = false;
    for (let k = 0; k < MEMBERS; k++) {
      const from = this.viewRight + BEYOND_VIEW + BEHIND_EACH * k;
      // A due visit comes: with the kerb full the bikes double-park by the corner.
      const stop = this.kerbStop(cfg.stopLineLeft + CORNER_PARK + PARK_GAP * k, length, from);
      if (stop === null) continue;
      const p = this.newPerson('gang', null, memberLook(k), from, cfg.laneFarY, -1);
      p.patience = GANG_PATIENCE;
      p.patienceMax = GANG_PATIENCE;
      p.stopX = k;
      const model = k === 0 ? 'sh' : 'exciter';
      driveToKerb(this, p, { kind: BIKE, from, at: stop.x, model, color: BIKE_COLOUR, double: stop.double });
      came = true;
    }
    // Only a gang that came counts as the last visit.
    if (came) this.gang.lastDay = this.day;
  },

  resolveIncident(answer: boolean | 'police'): void {
    const incident = this.incident;
    if (!incident) return;
    const gang = livePeople(this, incident.gangIds);
    this.incident = null;
    if (answer === 'police') {
      this.startGangFight(gang);
      return;
    }
    const leader = gang[0];
    if (answer) {
      const paid = Math.max(0, Math.min(this.coins, incident.amount));
      this.spend('gang', GANG_PAID_TEXT, paid);
      this.today.rewards -= paid;
      this.gang.paid += 1;
      this.emit('game', 'extortionPaid', 0, { amount: paid, x: this.hero.x, y: this.hero.y - PAID_RISE });
      if (leader) this.talk(leader, 'gang.paid', 1, 2.6);
    } else {
      this.gang.refused += 1;
      this.scaredUntil = this.config.dayLength;
      this.emit('game', 'extortionRefused', 0);
      if (leader) this.talk(leader, 'gang.refused', 1, 2.6);
    }
    for (const p of gang) {
      if (p.state === 'riding') {
        rideOn(this, p);
        continue;
      }
      p.state = 'back';
      p.onSpot = false;
    }
  },
});

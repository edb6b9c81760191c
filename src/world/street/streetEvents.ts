// Random street events in the shared event slot: the day's plan, the re-plan
// for the rest of a day after a load, the slot's step and the end that sets
// an event's people free. The events themselves (the bag snatch, the stalled
// motorbike, the lion dance, the wedding and the food reviewer) are in events/.

import { simFields, simMethods } from '../extendSim';
import type { HotspotKind } from './crowds';
import { Sim } from '../Sim';
import { catchUp } from './plan/scenePlan';
import { heldByOtherScene } from './plan/cast';
import { updatePerkScene } from '../social/perks/perkScene';
import { startSnatch, updateSnatch } from './events/snatch';
import { startEngineStall, updateEngineStall } from './events/engineStall';
import { startLion, updateLion } from './events/lion';
import { startWedding, updateWedding } from './events/wedding';
import { startTiktok, updateTiktok } from './events/tiktok';

export type StreetEventType = 'snatch' | 'stall' | 'lion' | 'wedding' | 'tiktok' | 'perk' | 'secret';

/** The random events, in the order the slot looks at them. */
export type RandomEventType = 'snatch' | 'stall' | 'lion' | 'wedding' | 'tiktok';

/** The one scene in the shared event slot; each type uses the fields it names. */
export interface StreetEvent {
  type: StreetEventType;
  phase: string;
  /** Seconds in the phase. */
  t: number;
  x: number;
  /** Everyone the event has claimed. */
  cast: number[];
  /** People the event made; they go when it ends. */
  temp?: number[];
  /** Bystanders drawn in. */
  helpers: number[];
  actor?: number;
  victim?: number;
  veh?: number;
  /** Snatch: the victim fell; the catcher (and his state before); the victim thanked. */
  fell?: boolean;
  officer?: number;
  officerPrev?: string;
  thanked?: boolean;
  /** Snatch: a catch was tried; the officer who takes over from the sweeper, and when he thanked her. */
  tried?: boolean;
  cop?: number;
  handT?: number;
  /** Lion dance: the lion, and 1 while confetti falls. */
  lion?: { x: number; y: number; dir: number; jump: number };
  confetti?: number;
  /** TikTok review: the lot. */
  slot?: number;
  /** A secret scene that draws a crowd: what kind of spot it is, its topic and its draw. */
  spot?: { kind: HotspotKind; topic: string; power: number };
}

declare module '../Sim' {
  interface Sim {
    ev: StreetEvent | null;
    evAt: Record<RandomEventType, number>;
    /** Plans today's random events (`evAt`). */
    planEvents(): void;
    /** Ends the running event and sets its people free, sparing those another scene holds. */
    endEvent(): void;
    /** Starts a due event and steps the running one. */
    updateEvents(dt: number): void;
    /** Starts a random event of the type; true when it started. */
    startEvent(type: RandomEventType): boolean;
    /** Steps the running random event. */
    updateStreetEvent(dt: number): void;
    /** Replans the noodle cart and the street events for the rest of the day. */
    planDayRest(): void;
    /** The day number mod 7 is 6 or 0. */
    readonly weekend: boolean;
  }
}

interface EventPlan {
  chance: number;
  from: number;
  to: number;
  /** Only from this day on. */
  fromDay?: number;
}

const EVENT_PLANS: Readonly<Record<RandomEventType, EventPlan>> = {
  snatch: { chance: 0.3, from: 9, to: 19.5 },
  stall: { chance: 0.35, from: 8, to: 19 },
  lion: { chance: 0.2, from: 8, to: 11, fromDay: 2 },
  wedding: { chance: 0.18, from: 8.5, to: 16 },
  tiktok: { chance: 0.3, from: 10, to: 20 },
};
const EVENT_ORDER: readonly RandomEventType[] = ['snatch', 'stall', 'lion', 'wedding', 'tiktok'];
const PLAN_CAP = 0.9;
/** A due event that could not start is tried again this many hours later, until this hour. */
const EVENT_RETRY = 0.3;
const EVENT_LAST_TRY = 20;
/** A re-planned hour lands at most this many hours after its earliest. */
const REPLAN_SPREAD = 2;

const STARTS: Readonly<Record<RandomEventType, (sim: Sim) => boolean>> = {
  snatch: startSnatch,
  stall: startEngineStall,
  lion: startLion,
  wedding: startWedding,
  tiktok: startTiktok,
};
const STEPS: Readonly<Record<RandomEventType, (sim: Sim, ev: StreetEvent, dt: number) => void>> = {
  snatch: updateSnatch,
  stall: updateEngineStall,
  lion: updateLion,
  wedding: updateWedding,
  tiktok: updateTiktok,
};

const noEvents = (): Record<RandomEventType, number> => ({ snatch: -1, stall: -1, lion: -1, wedding: -1, tiktok: -1 });

simFields(() => ({ ev: null, evAt: noEvents() }));

function replanSpread(left: number): number {
  return Math.max(0, Math.min(REPLAN_SPREAD, left));
}

/** Frees one of the event's people: the stalled rider rides off, others walk off the street. */
function releaseEventPerson(sim: Sim, ev: StreetEvent, id: number): void {
  const p = sim.personLive(id);
  if (!p || heldByOtherScene(sim, p)) return;
  p.cast = undefined;
  p.scene = undefined;
  if (ev.temp?.includes(id)) {
    p.state = 'gone';
    return;
  }
  const veh = ev.type === 'stall' && id === ev.actor ? sim.vehicleById(ev.veh) : undefined;
  if (veh && veh.state !== 'gone' && !veh.scripted && p.vehicleId === veh.id) sim.releaseVehicle(p);
  else if (!p.mounted) sim.leaveStreet(p, p.dir);
}

simMethods({
  planEvents(): void {
    const m = this.lively.mult;
    const at = noEvents();
    for (const type of EVENT_ORDER) {
      const plan = EVENT_PLANS[type];
      const allowed = this.day >= (plan.fromDay ?? 0);
      if (this.rand() < Math.min(PLAN_CAP, plan.chance * m) && allowed) at[type] = plan.from + (plan.to - plan.from) * this.rand();
    }
    this.evAt = at;
  },

  planDayRest(): void {
    const noodleAt = this.noodleAt >= 0 ? this.noodleAt : this.noodlePlan();
    this.noodleAt = this.noodle ? -1 : catchUp(this, noodleAt, Sim.NOODLE_LATEST, replanSpread);
    this.planEvents();
    for (const type of EVENT_ORDER) this.evAt[type] = catchUp(this, this.evAt[type], EVENT_PLANS[type].to, replanSpread);
    const running = this.ev?.type;
    if (running && running in this.evAt) this.evAt[running as RandomEventType] = -1;
  },

  endEvent(): void {
    const ev = this.ev;
    if (!ev) return;
    for (const id of ev.cast) releaseEventPerson(this, ev, id);
    const veh = this.vehicleById(ev.veh);
    if (veh && veh.state !== 'gone') {
      if (veh.scripted) veh.state = 'gone';
      else this.waveOn(veh);
    }
    this.ev = null;
  },

  updateEvents(dt: number): void {
    const ev = this.ev;
    if (ev) {
      ev.t += dt;
      if (this.phase !== 'open') this.endEvent();
      else if (ev.type === 'perk') updatePerkScene(this, dt);
      // Secrets play as cut-scenes; a secret scene left in the slot has nothing to play.
      else if (ev.type === 'secret') this.endEvent();
      else this.updateStreetEvent(dt);
      return;
    }
    if (!this.sceneOk() || this.crash || this.brawl || this.check) return;
    const h = this.hour;
    // By index: looked through every step, and a for-of loop makes an iterator while the code is cold.
    for (let i = 0; i < EVENT_ORDER.length; i++) {
      const type = EVENT_ORDER[i];
      const at = this.evAt[type];
      if (at < 0 || h < at) continue;
      const started = this.startEvent(type);
      this.evAt[type] = started || h > EVENT_LAST_TRY ? -1 : h + EVENT_RETRY;
      if (started) return;
    }
  },

  startEvent(type: RandomEventType): boolean {
    return STARTS[type](this);
  },

  updateStreetEvent(dt: number): void {
    const ev = this.ev;
    if (ev && ev.type in STEPS) STEPS[ev.type as RandomEventType](this, ev, dt);
  },

  get weekend(): boolean {
    const d = this.day % 7;
    return d === 6 || d === 0;
  },
});

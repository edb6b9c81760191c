// Service stalls (a barber's chair, a tailor's bench …) serve by a script:
// the customer takes a seat at the counter, and now and then a small scene
// plays while the work goes on, or holds it until the scene is over.

import { simMethods } from '../../extendSim';
import { pick } from '../../core/pick';
import type { ServiceEvent } from '../../houses/serviceScripts';
import type { Person, Slot, Worker } from '../../records';
import { saleTexts } from '../texts';
import { hypot } from '../../../shared';

export interface ServiceState {
  cust: number;
  seated: boolean;
  ev: string | null;
  evAt: number;
  t: number;
  step: number;
  bad: boolean;
  /** Elapsed time of the last call. */
  touch: number;
}

declare module '../../Sim' {
  interface Sim {
    /** True when a service scene holds the cooking in this step. */
    serviceServe(slot: Slot, person: Person, worker: Worker | null, dishId: string, dt: number): boolean;
    serviceDone(slot: Slot, person: Person, worker: Worker | null): void;
    /** The customer's seat (x, y) and the server's place (bx, by) at a service lot. */
    serviceSpot(slot: Slot): { x: number; y: number; bx: number; by: number };
    isService(slot: Slot, dishId: string): boolean;
  }
}

const EVENT_CHANCE = 0.55;
const HELD_SECS = 0.5;
const SIDE_SEAT_DY = 26;
const ARRIVED = 3;
const LOOK_DX = 40;
const LOOK_DY = 150;
const TRIP_FROM = 0.05;
const TRIP_PACE = 1.6;
const TRIP_LATEST = 1.2;
const TRIP_STEP_WALK = 1;
const TRIP_STEP_DONE = 2;
const WOW_CHANCE = 0.4;
const BAD_REP = -0.03;

simMethods({
  serviceServe(slot: Slot, person: Person, worker: Worker | null, dishId: string, dt: number): boolean {
    const script = slot.stallId ? this.serviceSceneFor(slot.stallId, dishId) : null;
    if (!script) return false;
    const spot = this.serviceSpot(slot);

    const held = this.serviceSt[slot.index];
    if (held && held.cust !== person.id && this.elapsed - held.touch < HELD_SECS) {
      const other = this.personLive(held.cust);
      if (other && other.state !== 'leaving') {
        if (worker) worker.pose = 'idle';
        return true;
      }
    }
    let st = held;
    if (!st || st.cust !== person.id) {
      const eligible = script.events.filter((e) => worker !== null || !e.trip);
      let ev: ServiceEvent | null = null;
      if (eligible.length > 0 && this.rand() < EVENT_CHANCE) ev = pick(this, eligible);
      st = { cust: person.id, seated: false, ev: ev ? ev.id : null, evAt: 1 + 2.5 * this.rand(), t: 0, step: 0, bad: false, touch: 0 };
      this.serviceSt[slot.index] = st;
    }
    st.touch = this.elapsed;

    const side = script.cx !== 0 || script.bx !== 0;
    if (side && worker) {
      if (!this.moveWorker(worker, spot.bx, spot.by, dt)) return true;
      worker.dir = spot.x >= worker.x ? 1 : -1;
      worker.pose = 'work';
    }

    if (!st.seated) {
      if (side && !walkTo(this.config.walkSpeed, person, spot.x, spot.y, dt)) return true;
      st.seated = true;
      person.seated = script.pose === 'sit';
      this.talk(person, script.ask, 0.8, 2.4);
    }
    if (side) {
      person.x = spot.x;
      person.y = spot.y;
      person.dir = spot.bx >= spot.x ? 1 : -1;
    }

    const look = { x: spot.bx + (spot.bx >= spot.x ? LOOK_DX : -LOOK_DX), y: spot.y - LOOK_DY };
    const ev = st.ev === null ? undefined : script.events.find((e) => e.id === st.ev);
    if (!ev || st.t < st.evAt) {
      st.t += dt;
      if (side) person.scene = { pose: script.pose, mood: 'calm', look };
      return false;
    }

    const before = st.t - st.evAt;
    st.t += dt;
    const f = st.t - st.evAt;
    const crossed = (at: number) => before < at && f >= at;
    const queued = this.people.find(
      (p) => p !== person && p.slotIndex === slot.index && p.kind === 'stall' && p.state === 'ordered',
    );
    for (const [at, who, key] of ev.lines ?? []) {
      if (!crossed(at)) continue;
      if (who === 'c') this.talk(person, key);
      else if (who === 'q') {
        if (queued) this.talk(queued, key);
      } else this.talk(worker ?? this.hero, key);
    }
    if (ev.drama && crossed(ev.drama[0])) {
      const [, text, colour] = ev.drama;
      if (ev.id === 'queue') {
        if (queued) this.shopDrama(`wait.${slot.index}`, text, queued.x, queued.y - 280, colour, 20, 0.15, 42);
      } else {
        this.drama(text, spot.x + 20, spot.y - 280, 0.45, colour, 46);
      }
    }
    if (ev.bad) st.bad = true;

    if (ev.trip && worker && f > TRIP_FROM && st.step < TRIP_STEP_DONE) {
      st.step = TRIP_STEP_WALK;
      const arrived = this.moveWorker(worker, this.counterX(slot) + 20, spot.by - 6, dt * TRIP_PACE);
      if (arrived || f > TRIP_FROM + TRIP_LATEST) {
        st.step = TRIP_STEP_DONE;
        this.startStumble(worker, 'none');
        this.drama(saleTexts.tripPop, worker.x, worker.y - 280, 0.4, 0xd9544d);
      }
    }

    const cust = ev.cust;
    const to = cust?.to ?? ev.end;
    if (cust && (cust.from ?? 0) <= f && f < to) {
      person.scene = {
        pose: cust.pose ?? script.pose,
        mood: cust.mood ?? 'calm',
        look: cust.nod ? { x: look.x, y: look.y + Math.sin(this.elapsed * 8) * 12 } : look,
        ...(cust.scratch ? { reach: { x: person.x, y: person.y - LOOK_DY } } : {}),
      };
    } else {
      person.scene = { pose: script.pose, mood: ev.trip && f > 1 && f < 3 ? 'surprised' : 'calm', look };
    }

    if (f >= ev.end) {
      st.ev = null;
      if (!side) person.scene = undefined;
      return Boolean(side && worker && hypot(worker.x - spot.bx, worker.y - spot.by) > ARRIVED);
    }
    return Boolean(ev.pause);
  },

  serviceDone(slot: Slot, person: Person, worker: Worker | null): void {
    const script = slot.stallId ? this.serviceSceneFor(slot.stallId) : null;
    person.scene = undefined;
    person.seated = false;
    const st = this.serviceSt[slot.index];
    if (script) {
      if (st?.bad) {
        this.talk(person, script.meh);
        this.bumpRep(slot.index, BAD_REP);
      } else {
        this.talk(person, script.happy, 1, 2.6);
        if (script.wow.length > 0 && this.rand() < WOW_CHANCE) {
          const wow = pick(this, script.wow);
          this.shopDrama(`svc.${slot.index}`, wow, person.x, person.y - 280, 0x3e8e41, 30, 0.06, 40);
        }
      }
      if (worker) this.talk(worker, script.bye, 0.5);
    }
    delete this.serviceSt[slot.index];
  },

  serviceSpot(slot: Slot): { x: number; y: number; bx: number; by: number } {
    const script = slot.stallId ? this.serviceSceneFor(slot.stallId) : null;
    const cx = script?.cx ?? 0;
    const x = this.counterX(slot) + cx;
    const y = this.config.standY + (cx !== 0 ? SIDE_SEAT_DY : 0);
    const bx = x + (script?.bx ?? 0);
    return { x, y, bx, by: y - 6 };
  },

  isService(slot: Slot, dishId: string): boolean {
    return slot.stallId !== null && this.serviceSceneFor(slot.stallId, dishId) !== null;
  },
});

/** A step of a customer toward the seat; true on arrival. */
function walkTo(speed: number, person: Person, x: number, y: number, dt: number): boolean {
  const dx = x - person.x;
  const dy = y - person.y;
  const dist = hypot(dx, dy);
  const stride = speed * dt;
  if (dist <= stride) {
    person.x = x;
    person.y = y;
    return true;
  }
  person.x += (dx / dist) * stride;
  person.y += (dy / dist) * stride;
  if (Math.abs(dx) > 2) person.dir = dx > 0 ? 1 : -1;
  return false;
}

// The hand-over of a build: the tarpaulin comes off, the lot is swept and
// the tables are set out, and the lot opens. The lot's first worker or the
// hero receives it (the hero paying the bill on arrival); with nobody to
// receive it the crew does it and waits for the bill.

import type { Sim } from '../../../Sim';
import { simMethods } from '../../../extendSim';
import type { Hero, Slot, Worker } from '../../../records';
import type { SetupJob } from '../../stallBuild';
import { sayText } from '../../sales/speech';
import type { Actor } from '../../sales/stumbles';
import { sweepAround, type Move } from '../broom';
import { crewTexts } from '../texts';
import { crewOf, enterPhase, HANDOVER_PHASES } from './crewRecord';
import { dropAround } from './truckPhases';

declare module '../../../Sim' {
  interface Sim {
    /** No first worker of the lot is at work to receive it. */
    noReceiver(slot: Slot): boolean;
    /** The crew's own hand-over; true while the crew works at it. */
    crewSetup(slot: Slot, setup: SetupJob, dt: number): boolean;
    /** The hero's or the first worker's hand-over; true once the lot opened. */
    doSetup(actor: Hero | Worker, slot: Slot, dt: number): boolean;
  }
}

const UNVEIL_SPOT = { dx: -110, dy: 18 };
const PAY_SPOT = { dx: -40, dy: 40 };
const HERO_PAYS_SECS = 2.4;
const SWEEP_REACH = 480;
const CHAIRS_SECS = 1.6;
const CREW_CHAIRS_SECS = 1.2;
const CREW_SWEEP_SECS = 2.6;
const FALLEN_PIECES = 3;

/** The tarpaulin comes off over `secs` after a short delay on the phase clock. */
function uncover(t: number, delay: number, secs: number): number {
  return Math.max(0, 1 - Math.max(0, t - delay) / secs);
}

/** The lot opens: every table out, the setup over. */
function openLot(sim: Sim, slot: Slot): void {
  slot.tablesOut = Math.max(slot.tablesOut, sim.tableCount(slot));
  slot.setup = null;
  sim.emit('stall', 'opened', slot.index, { kind: slot.stallId ?? '', x: sim.counterX(slot) });
}

function moveFor(sim: Sim, actor: Actor, dt: number): Move {
  if (actor === sim.hero) return (x, y) => sim.moveHero(x, y, dt);
  return (x, y) => sim.moveWorker(actor as Worker, x, y, dt);
}

function say(sim: Sim, actor: Actor, key: string): void {
  if (actor === sim.hero) sim.talk(sim.hero, key);
  else sim.workerSay(actor as Worker, key);
}

simMethods({
  noReceiver(slot: Slot): boolean {
    return !this.workers.some((w) => w.slot === slot.index && w.index === 0 && w.shift === 'working' && !w.brk);
  },

  crewSetup(slot: Slot, setup: SetupJob, dt: number): boolean {
    if (!HANDOVER_PHASES.has(setup.phase) || !this.noReceiver(slot)) return false;
    if (setup.phase === 'chairs' && setup.crewDone) {
      if (setup.truck === null && !this.setupUnpaid(slot)) openLot(this, slot);
      return false;
    }
    const { porters, truck } = crewOf(this, setup);
    const lead = porters[0];
    if (!lead) return false;
    const cx = this.counterX(slot);
    const { stallY } = this.config;
    if (setup.phase === 'covered') {
      if (this.walkTo(lead, cx + UNVEIL_SPOT.dx, stallY + UNVEIL_SPOT.dy, dt)) {
        this.talk(lead, 'setup.unveil');
        enterPhase(setup, 'unveil');
      }
    } else if (setup.phase === 'unveil') {
      setup.cover = uncover(setup.t, 0.3, 1.8);
      if (setup.cover <= 0) enterPhase(setup, 'sweep');
    } else if (setup.phase === 'sweep') {
      this.walkTo(lead, cx + 160 * Math.sin(1.4 * setup.t), stallY + 40, dt, 0.6);
      if (setup.t >= CREW_SWEEP_SECS) {
        this.litter = this.litter.filter((l) => l.claimed || Math.abs(l.x - cx) > SWEEP_REACH);
        enterPhase(setup, 'chairs');
      }
    } else {
      const tablesLeft = (truck?.cargo ?? 0) > 0 || porters.some((p) => p.holding === 'table');
      if (!tablesLeft && setup.t > CREW_CHAIRS_SECS) {
        setup.crewDone = true;
        this.talk(lead, 'delivery.done');
      }
    }
    return true;
  },

  doSetup(actor: Hero | Worker, slot: Slot, dt: number): boolean {
    const setup = slot.setup;
    if (!setup || !HANDOVER_PHASES.has(setup.phase)) return false;
    const move = moveFor(this, actor, dt);
    const cx = this.counterX(slot);
    const { stallY } = this.config;
    const hero = actor === this.hero;

    if (hero && this.setupUnpaid(slot)) {
      if (!move(cx + PAY_SPOT.dx, stallY + PAY_SPOT.dy)) return false;
      this.paySetup(slot);
      if (setup.bill) setup.bill.by = 'hero';
      sayText(this.hero, crewTexts.heroPays, HERO_PAYS_SECS);
      const lead = crewOf(this, setup).porters[0];
      if (lead) this.talk(lead, 'setup.open');
      return false;
    }

    if (setup.phase === 'covered') {
      if (move(cx + UNVEIL_SPOT.dx, stallY + UNVEIL_SPOT.dy)) {
        actor.dir = 1;
        say(this, actor, 'setup.unveil');
        enterPhase(setup, 'unveil');
      }
      return false;
    }
    if (setup.phase === 'unveil') {
      if (hero) {
        this.hero.chore = 'uncover';
        this.hero.choreX = cx;
      }
      setup.cover = uncover(setup.t, 0.4, 2.2);
      if (setup.cover > 0) return false;
      if (hero) this.hero.chore = null;
      say(this, actor, 'setup.sweep');
      dropAround(this, slot, FALLEN_PIECES);
      enterPhase(setup, 'sweep');
      return false;
    }
    if (setup.phase === 'sweep') {
      if (sweepAround(this, actor, cx, stallY + 50, SWEEP_REACH, move, dt)) enterPhase(setup, 'chairs');
      return false;
    }

    const truckGone = setup.truck === null;
    if (truckGone) slot.tablesOut = Math.max(slot.tablesOut, this.tableCount(slot));
    const first = this.tableAt(slot, 0);
    if (move(first.x + 60, first.y + 10)) actor.pose = 'work';
    if (setup.t < CHAIRS_SECS || !truckGone || this.setupUnpaid(slot)) return false;
    say(this, actor, 'setup.open');
    openLot(this, slot);
    return true;
  },
});

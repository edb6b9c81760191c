// How long a build or upgrade still takes, by the phases its crew runs
// through, and how the lot labels it meanwhile.

import { secsText } from '../../shared';
import { Sim } from '../Sim';
import { simMethods } from '../extendSim';
import type { Slot } from '../records';
import type { SetupJob } from './stallBuild';
import { buildsOnSpot, HANDOVER_PHASES } from './staff/staff';
import { lotTexts } from './texts';

declare module '../Sim' {
  interface Sim {
    /** Whole seconds left of the lot's setup (at least 1), 0 without one. */
    setupLeft(slot: Slot): number;
    setupUnpaid(slot: Slot): boolean;
    /** The bill waits in one of the hand-over phases. */
    handoverDue(slot: Slot): boolean;
    /** Seconds after which the crew opens the lot regardless. */
    setupLimit(slot: Slot): number;
    setupLabel(slot: Slot): string;
  }
}

const BIG_UPGRADE = ['delivering', 'haul', 'build', 'fit', 'sweep', 'chairs'];
const SMALL_UPGRADE = ['delivering', 'haul', 'unload', 'carry', 'fit', 'covered', 'unveil', 'sweep', 'chairs'];
const NEW_BUILD = ['delivering', 'unload', 'carry', 'covered', 'unveil', 'sweep', 'chairs'];
const LIMIT_BIG_UPGRADE = 150;
const LIMIT_UPGRADE = 120;
const LIMIT_BUILD = 75;

function phasesOf(setup: SetupJob): string[] {
  if (!setup.up) return NEW_BUILD;
  return buildsOnSpot(setup) ? BIG_UPGRADE : SMALL_UPGRADE;
}

/** Nominal seconds of a phase; crew phases run at the crew's speed. */
function nominal(phase: string, big: boolean): number {
  const a = 1 / Sim.SETUP_SPEED;
  switch (phase) {
    case 'delivering':
      return 8;
    case 'haul':
      return (big ? 22 : 14) * a;
    case 'unload':
      return 1.2 * a;
    case 'carry':
      return 4 * a;
    case 'build':
      return Sim.BUILD_SECS * a;
    case 'fit':
      return 11 * a;
    case 'covered':
      return 3;
    case 'unveil':
      return 2;
    case 'sweep':
      return 2.6 * a;
    case 'chairs':
      return (big ? 12 : 6) * a;
    default:
      return 0;
  }
}

simMethods({
  setupLeft(slot: Slot): number {
    const setup = slot.setup;
    if (!setup) return 0;
    const big = buildsOnSpot(setup);
    const phases = phasesOf(setup);
    const at = Math.max(0, phases.indexOf(setup.phase));
    let left = Math.max(1, nominal(phases[at], big) - setup.t);
    let total = 0;
    phases.forEach((phase, i) => {
      const secs = nominal(phase, big);
      total += secs;
      if (i > at) left += secs;
    });
    return Math.max(1, Math.ceil(Math.min(left, total - (setup.age ?? 0))));
  },

  setupUnpaid(slot: Slot): boolean {
    return Boolean(slot.setup?.bill && !slot.setup.bill.paid);
  },

  handoverDue(slot: Slot): boolean {
    return this.setupUnpaid(slot) && HANDOVER_PHASES.has(slot.setup?.phase ?? '');
  },

  setupLimit(slot: Slot): number {
    const setup = slot.setup;
    if (!setup) return 0;
    if (!setup.up) return LIMIT_BUILD;
    return buildsOnSpot(setup) ? LIMIT_BIG_UPGRADE : LIMIT_UPGRADE;
  },

  setupLabel(slot: Slot): string {
    const setup = slot.setup;
    if (!setup) return '';
    if (this.handoverDue(slot)) return lotTexts.awaitingOwner;
    const left = this.setupLeft(slot);
    if ((setup.age ?? 0) > 0 && left <= 1 && HANDOVER_PHASES.has(setup.phase)) return lotTexts.settingChairs;
    return setup.phase === 'build' ? lotTexts.buildLabel(secsText(left)) : lotTexts.handoverLabel(secsText(left));
  },
});

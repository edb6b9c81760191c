// A full busy day of the moving street: two stalls open and served by the
// hero, the street at the default liveliness and at the liveliest level,
// with the path finder's searches and their wall-clock cost per simulated
// second.

import { performance } from 'node:perf_hooks';
import { livelinessAt, MIDDLE_LIVELINESS, type Liveliness, type Sim } from '../../../src/world/index';
import { pathStats, setPathClock } from '../../../src/world/walking';
import { STEP, type SimScenario } from '../simBench';
import { seedCapital } from './seedCapital';

const STALLS = ['caphe', 'banhmi'];
const LIVELIEST = livelinessAt(2);

let searchesBefore = { calls: 0, ms: 0 };

function openStalls(sim: Sim): void {
  seedCapital(sim, 5000);
  STALLS.forEach((stall, index) => {
    sim.buildStall(index, stall);
    const lot = sim.slots[index];
    sim.paySetup(lot);
    sim.forceOpen(lot);
    lot.stock = 200;
  });
}

export function busyStreet(name: string, lively: Liveliness): SimScenario {
  return {
    name,
    days: 1,
    setup(sim) {
      sim.lively = lively;
      setPathClock(() => performance.now());
      searchesBefore = { ...pathStats };
      openStalls(sim);
    },
    between(sim) {
      if (!sim.selling) return;
      for (const lot of sim.ownedSlots) if (!lot.setup) sim.serveStall(lot, STEP, 1, true);
    },
    finish(sim) {
      setPathClock(() => 0);
      const seconds = sim.elapsed;
      const calls = pathStats.calls - searchesBefore.calls;
      const ms = pathStats.ms - searchesBefore.ms;
      return [
        `liveliness ×${lively.mult} (level ${lively.effective}) · ${seconds.toFixed(0)} simulated s`,
        `path searches ${calls} → ${(calls / seconds).toFixed(2)} per simulated s · ${(ms / seconds).toFixed(3)} ms per simulated s`,
      ];
    },
  };
}

export const street = busyStreet('street', MIDDLE_LIVELINESS);
export const streetLively = busyStreet('street-lively', LIVELIEST);

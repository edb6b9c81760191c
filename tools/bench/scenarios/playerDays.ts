// The world as a player sees it: the street opened and a stall built on
// day 1, its staff hired as soon as it is handed over, and from then on
// nobody scripted — the hero picks his own work, the residents come out and
// talk, at the default liveliness.

import type { SimScenario } from '../simBench';
import { seedCapital } from './seedCapital';

const STALL = 'xoi';
const STAFF = 2;

export const playerDays: SimScenario = {
  name: 'player',
  days: 2,
  setup(sim) {
    sim.questsDone.add('veso.man1');
    seedCapital(sim, 3000);
    sim.buildStall(0, STALL);
  },
  between(sim) {
    const lot = sim.slots[0];
    if (lot.stallId && !lot.setup && lot.staff === 0 && sim.phase === 'open') sim.setStaff(0, STAFF);
  },
  finish(sim) {
    const lot = sim.slots[0];
    return [`lot 0: ${lot.stallId ?? 'empty'} · staff ${lot.staff} · revenue ${lot.revenue} · cash ${Math.round(sim.coins)}`];
  },
};

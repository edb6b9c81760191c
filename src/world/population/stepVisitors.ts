// Visitors and the neighbours' visits come at random while the stalls are open
// in a game played for real.

import type { Sim } from '../Sim';
import { live } from '../core/live';

/** Mean seconds between visitors and between neighbour visits while open. */
const VISITOR_EVERY = 35;
const NEIGHBOR_VISIT_EVERY = 25;

function openAndLive(sim: Sim): boolean {
  return live(sim) && sim.phase === 'open';
}

export function stepVisitors(sim: Sim, dt: number): void {
  if (openAndLive(sim) && sim.rand() < dt / VISITOR_EVERY) sim.spawnVisitor();
}

export function stepNeighborVisits(sim: Sim, dt: number): void {
  if (openAndLive(sim) && sim.rand() < dt / NEIGHBOR_VISIT_EVERY) sim.spawnNeighborVisit();
}

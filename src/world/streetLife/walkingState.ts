// A walker on its way: its stop when it gets there, else the chance to turn
// customer, then whatever its kind does on the way, then the walk itself.

import { walksToAStop } from '../walking';
import { animalStep } from '../animals/animals';
import { passerActs, remark } from './passerActs';
import { registerStates } from './personStates';
import { atStop } from './stops';
import { scrapRound, vendorRound } from '../vendors/vendors';

const AT_STOP = 4;

registerStates({
  walking(sim, p, dt) {
    if (walksToAStop(p.kind) && (p.approach || Math.abs(p.x - p.stopX) <= AT_STOP)) {
      atStop(sim, p, dt);
      return;
    }
    if (sim.maybeBecomeCustomer(p)) return;
    if (p.kind === 'animal') {
      animalStep(sim, p, dt);
      return;
    }
    if (p.vendor) {
      if (p.vendor === 'vechai' && scrapRound(sim, p, dt)) return;
      if (vendorRound(sim, p, dt)) return;
    } else if (p.kind === 'passer' && p.followId === null && passerActs(sim, p, dt)) {
      return;
    }
    remark(sim, p, dt);
    sim.walkLane(p, dt);
  },
});

// Every build and upgrade under way, one step: its phase clock, its time
// limit and automatic payment, the truck, the crew's work and the hand-over.

import { Sim } from '../../../Sim';
import { simMethods } from '../../../extendSim';
import { crewTexts } from '../texts';
import { crewOf, enterPhase, TRUCK_PHASES } from './crewRecord';
import { deliver, sendSpareHome } from './truck';
import { stepTruckPhase } from './truckPhases';
import { tierDef } from '../../../../content';

/** Seconds past the time limit after which an unpaid bill is paid without the hero. */
const AUTO_PAY_AFTER = 60;

simMethods({
  updateDeliveries(dt: number): void {
    for (const slot of this.ownedSlots) {
      const setup = slot.setup;
      if (!setup) continue;
      setup.t += dt * Sim.SETUP_SPEED;
      setup.age = (setup.age ?? 0) + dt;
      const limit = this.setupLimit(slot);
      if (setup.age > limit + AUTO_PAY_AFTER && this.setupUnpaid(slot)) {
        this.paySetup(slot);
        if (setup.bill) setup.bill.by = 'auto';
        this.forceOpen(slot);
      } else if (setup.age > limit && !setup.forced) {
        this.forceOpen(slot);
      }
      if (slot.setup !== setup) continue;

      if (!TRUCK_PHASES.has(setup.phase)) {
        const crewBusy = this.crewSetup(slot, setup, dt);
        if (slot.setup !== setup) continue;
        const { porters } = crewOf(this, setup);
        const furnishing = this.furnish(slot, setup, dt, crewBusy ? porters.slice(1) : porters);
        if (!crewBusy && !furnishing) this.sendTruckAway(setup);
      } else if (setup.phase === 'delivering') {
        if (!deliver(this, slot, setup)) continue;
        if (setup.up) {
          enterPhase(setup, 'haul');
          const text = crewTexts.haulOld(tierDef(slot.tier).name);
          this.emit('game', 'secretDone', 0, { story: 'build', text });
        } else {
          enterPhase(setup, 'unload');
        }
      } else {
        stepTruckPhase(this, slot, setup, crewOf(this, setup), dt);
      }
    }
    sendSpareHome(this, dt);
  },
});

// The player's own routine at a stall in a long run of the business: staff
// for lot 0 once its stall is handed over, and the agent's bill paid when it
// shows. Plain code, so the browser's development pages play it too.

import type { Sim } from '../index';

export function tendStall(sim: Sim, staff: number): void {
  const lot = sim.slots[0];
  if (lot.stallId && !lot.setup && lot.staff === 0 && sim.phase === 'open') sim.setStaff(0, staff);
  if (sim.billDue) {
    sim.payAgent(sim.billDue.cost);
    sim.billDue = null;
  }
}

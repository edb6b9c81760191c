// Whether the world plays for real: not the title's demo street, not the
// tutorial. The street's own events start only then.

import type { Sim } from '../Sim';

export function live(sim: Sim): boolean {
  return !sim.demo && sim.intro === null;
}

// A cut-scene runs on the world's clock and is finished for the player when
// the view never ended it.

import type { Sim } from '../Sim';

/** Seconds a cut-scene may run past its length before it is finished for the player. */
const CUTSCENE_GRACE = 45;

export function stepCutscene(sim: Sim, dt: number): void {
  const cutscene = sim.cutscene;
  if (!cutscene) return;
  cutscene.t += dt;
  if (cutscene.t > cutscene.dur + CUTSCENE_GRACE) sim.finishCutscene();
}

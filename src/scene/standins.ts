// Stand-ins for what the scene uses of parts of the game that are not built
// yet: a few world operations of the social and street clusters. Each has
// the signature of the real one, so that the real one replaces it here
// without touching the scene.

import type { Sim } from '../world';

// ---------------------------------------------------------------- world operations still to come

interface LaterWorld {
  perkValue?(id: string): string;
}

function later(sim: Sim): LaterWorld {
  return sim as unknown as LaterWorld;
}

/** The perk's worth in money as a text, or empty. */
export function perkValue(sim: Sim, id: string): string {
  return later(sim).perkValue?.(id) ?? '';
}

// Stand-ins for what the scene uses of parts of the game that are not built
// yet: a few world operations of the social and street clusters. Each has
// the signature of the real one, so that the real one replaces it here
// without touching the scene.

import type { Sim } from '../world';

// ---------------------------------------------------------------- world operations still to come

interface InteriorSpot {
  id: string;
  item: string;
  label: string;
  x: number;
  y: number;
}

/** What the story director shows behind a story door. */
export interface InteriorView {
  beat: { room?: string; spots: InteriorSpot[] };
  viewed: ReadonlySet<string>;
  host: string;
}

interface LaterWorld {
  secretActionValue?(secretId: string, actionId: string): string;
  allSecrets?: ReadonlyArray<{ id: string; actions?: ReadonlyArray<{ id: string; effect?: string }> }>;
}

interface LaterDirector {
  interior?(doorKey: string): InteriorView | null;
  inspect?(doorKey: string, spotId: string): string;
}

function later(sim: Sim): LaterWorld {
  return sim as unknown as LaterWorld;
}

/** The value text of a secret's action, or empty. */
export function secretActionValue(sim: Sim, secretId: string, actionId: string): string {
  return later(sim).secretActionValue?.(secretId, actionId) ?? '';
}

/** The actions of a secret (id and effect), in order. */
export function secretActions(sim: Sim, secretId: string): ReadonlyArray<{ id: string; effect?: string }> {
  return later(sim).allSecrets?.find((secret) => secret.id === secretId)?.actions ?? [];
}


/** The story director's interior behind a door, or null. */
export function directorInterior(sim: Sim, doorKey: string): InteriorView | null {
  return (sim.director as LaterDirector).interior?.(doorKey) ?? null;
}

/** What the director tells of a spot inspected in an interior. */
export function directorInspect(sim: Sim, doorKey: string, spotId: string): string {
  return (sim.director as LaterDirector).inspect?.(doorKey, spotId) ?? '';
}

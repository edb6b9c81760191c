// A continued game takes back the live details of its last world snapshot
// (people, cars, the camera) when it was taken at the same moment of play,
// with the cash and debts the save holds.

import { parseWorld } from '../../shared';
import type { Sim } from '../../world';

/** The clock may differ this much (in seconds of play) between save and snapshot. */
export const SNAPSHOT_CLOCK_SLACK = 0.5;

/** Where the street's camera stood. */
export interface SnapshotCamera {
  x: number;
  y: number;
}

interface Snapshot {
  day?: unknown;
  clock?: unknown;
  cam?: unknown;
  world?: unknown;
}

const MONEY = ['coins', 'agentDebt', 'supplyDebt'] as const;
type Money = Partial<Record<(typeof MONEY)[number], unknown>>;

/**
 * Whether the snapshot's world holds the save's cash and debts (a field it
 * lacks is left as saved). The clock stands while a card or the pause menu
 * is open, so a snapshot of an earlier pass can share the save's moment after
 * the player paid or was paid: laid over the save, it would bring back the
 * older cash beside the newer books.
 */
function sameMoney(world: unknown, sim: Money): boolean {
  const held = (world ?? {}) as Money;
  return MONEY.every((field) => !(field in held) || held[field] === sim[field]);
}

/**
 * Applies the first snapshot of the same day and clock (within the slack) and
 * the same cash and debts, and returns its camera, else null. A broken
 * snapshot is reported and skipped.
 */
export function restoreSnapshot(
  sim: Pick<Sim, 'day' | 'clock' | 'coins' | 'agentDebt' | 'supplyDebt' | 'restoreWorld'>,
  texts: readonly string[],
  reportError: (place: string, error: unknown) => void,
  place: string,
): SnapshotCamera | null {
  try {
    for (const text of texts) {
      const snapshot = parseWorld(text) as Snapshot | null;
      if (!snapshot || snapshot.day !== sim.day || typeof snapshot.clock !== 'number') continue;
      if (Math.abs(snapshot.clock - sim.clock) > SNAPSHOT_CLOCK_SLACK) continue;
      if (!sameMoney(snapshot.world, sim)) continue;
      sim.restoreWorld(snapshot.world);
      return cameraOf(snapshot.cam);
    }
  } catch (error) {
    reportError(place, error);
  }
  return null;
}

function cameraOf(cam: unknown): SnapshotCamera | null {
  const { x, y } = (cam ?? {}) as { x?: unknown; y?: unknown };
  return typeof x === 'number' && typeof y === 'number' ? { x, y } : null;
}

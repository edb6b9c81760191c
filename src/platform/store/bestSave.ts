// Which main save a game continues from: the database's row or the
// local-storage mirror, which every save pass writes first.

import type { SaveRecord } from './StoreBackend';

export interface BestSave {
  core: string;
  /** World snapshots to try, the row's before the mirror's. */
  worlds: string[];
  from: 'db' | 'mirror';
}

export interface SaveCandidates {
  mirror: string | null;
  mirrorWorld: string | null;
  /** The database row, already left out when written before the last clearing. */
  row: SaveRecord | null;
  /** "quenvale/store/mirror-at": the time and length of the last mirror write. */
  mirrorAt: string | null;
}

export function pickBestSave({ mirror, mirrorWorld, row, mirrorAt }: SaveCandidates): BestSave | null {
  const worlds = [row?.world, mirrorWorld].filter((world): world is string => !!world);
  if (!row) return mirror ? { core: mirror, worlds, from: 'mirror' } : null;
  if (!mirror || row.core === mirror) return { core: row.core, worlds, from: 'db' };
  const [time, length] = (mirrorAt ?? '').split('|').map(Number);
  // A matching length means nothing else rewrote the mirror since its last recorded write.
  const rowIsNewer = length === mirror.length && row.at >= time;
  return rowIsNewer ? { core: row.core, worlds, from: 'db' } : { core: mirror, worlds, from: 'mirror' };
}

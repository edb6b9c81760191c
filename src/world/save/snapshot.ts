// The fuller picture of the running street, written beside some saves and
// laid over a loaded save of the same day and clock. A snapshot comes back
// from storage or from another device, so restoring writes only the world's
// own data fields: never an operation, a getter or a prototype key.

import { deepMerge, isForbiddenKey } from '../../shared';
import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import { SNAPSHOT_LEAVES, WORLD_SKIP } from './fieldLists';
import { isRecord, savedDayLength } from './savedValues';
import type { WorldRecord } from './GameSave';

declare module '../Sim' {
  interface Sim {
    /** Every field worth carrying, by name; the values are the world's own (write them out at once). */
    worldSnapshot(): WorldRecord;
    /** Merges a snapshot's fields into the world. */
    restoreWorld(record: unknown): void;
  }
}

const skipped: ReadonlySet<string> = new Set(WORLD_SKIP);
const leftOut: ReadonlySet<string> = new Set([...WORLD_SKIP, ...SNAPSHOT_LEAVES]);

/** Whether the world holds this name as a data field of its own (not an operation or a getter). */
export function isOwnDataField(sim: Sim, name: string): boolean {
  if (isForbiddenKey(name)) return false;
  const d = Object.getOwnPropertyDescriptor(sim, name);
  return d !== undefined && 'value' in d && typeof d.value !== 'function';
}

/** The names of the world's own data fields. */
export function ownDataFields(sim: Sim): string[] {
  return Object.keys(sim).filter((name) => isOwnDataField(sim, name));
}

simMethods({
  worldSnapshot(): WorldRecord {
    const world = this as unknown as Record<string, unknown>;
    const record: WorldRecord = {};
    for (const name of ownDataFields(this)) if (!leftOut.has(name)) record[name] = world[name];
    return record;
  },

  restoreWorld(record: unknown): void {
    if (!isRecord(record)) return;
    const world = this as unknown as Record<string, unknown>;
    for (const name of Object.keys(record)) {
      if (skipped.has(name) || !isOwnDataField(this, name)) continue;
      world[name] = deepMerge(world[name], record[name]);
    }
    this.hardCache = null;
    this.zoneCache = null;

    const dayLength = this.config.dayLength;
    const saved = savedDayLength(record.dayLen);
    if (saved !== dayLength) this.clock = Math.min(dayLength - 1, (this.clock * dayLength) / saved);
    this.dayLen = dayLength;
    this.fixNegativeCash();

    // Snapshots from before the power job held its crew: the crew is who of its kind is off the truck.
    const job = this.powerJob;
    if (job && !Array.isArray(job.crew)) {
      job.crew = this.people.filter((p) => p.kind === 'electric' && p.state !== 'riding' && p.state !== 'gone').map((p) => p.id);
    }

    const visit = this.angelVisit;
    if (visit) {
      if (!this.isAngelContext(visit.ctx)) visit.ctx = 'default';
      if (typeof visit.url !== 'string') visit.url = this.pickAngelUrl() ?? '';
    }
  },
});

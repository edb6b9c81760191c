// Saving and loading the world: the save record, the snapshot, and the
// lists of which field travels where.

import { simStatics } from '../extendSim';
import { PERSIST, WORLD_SKIP } from './fieldLists';
import './loadNeeds';
import './save';
import './load';
import './snapshot';

declare module '../Sim' {
  namespace Sim {
    /** Fields carried in a save's `persist` text. */
    const PERSIST: readonly string[];
    /** Transient fields that snapshots neither write nor read. */
    const WORLD_SKIP: readonly string[];
  }
}

simStatics({ PERSIST, WORLD_SKIP });

export type { GameSave, SavedSlot, SavedTown, WorldRecord, WorldSnapshot } from './GameSave';
export { loadTownMemory, overlay } from './loadRecords';

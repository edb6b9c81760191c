import { trackException } from '../../platform/analytics';
import { localStorageSource } from '../../platform/pageStorage';
import {
  SaveLoader,
  SaveLoop,
  bestSave,
  dbStore,
  flushStore,
  pruneArchive,
  pruneArchiveShort,
  saveStore,
  startStore,
} from '../../platform/store';
import { BUILD_ID } from '../../platform/site';
import type { LoopProfiler, MainLoop } from '../loop';
import { moveInProgress } from '../../platform/move';
import type { BootState } from './BootState';
import { publishHooks } from '../../platform/publish';

/**
 * The save loop over the page's store front, reading the boot's state; the
 * console and the other modules reach the save and the store through window
 * properties.
 */
export function startSaving(state: BootState, loop: Pick<MainLoop, 'stepCount'>, profiler: LoopProfiler): { saves: SaveLoop; loader: SaveLoader } {
  const services = { storage: localStorageSource, front: saveStore, now: Date.now, buildId: BUILD_ID, trackException };
  const loader = new SaveLoader(services);
  const saves = new SaveLoop(
    {
      playing: () => state.playing,
      loadFailed: () => state.loadFailed,
      lockLost: () => state.lockLost,
      moveInProgress,
      sim: () => state.sim,
      camera: () => state.scene?.cameraState() ?? null,
      newGames: () => state.newGames,
      stepCount: () => loop.stepCount,
      inputCount: () => state.inputCount,
      pageHidden: () => document.hidden,
    },
    {
      ...services,
      loader,
      archive: { pruneArchive, pruneArchiveShort },
      toast: (text) => state.scene?.hud.toast(text),
      profile: (section, ms) => profiler.add(section, ms),
    },
  );
  publishHooks({
    __saveNow: () => saves.saveGame(true),
    __saveFlush: flushStore,
    __store: { info: saveStore.info, stats: saveStore.stats, flush: flushStore, best: bestSave, db: dbStore, start: startStore },
  });
  return { saves, loader };
}

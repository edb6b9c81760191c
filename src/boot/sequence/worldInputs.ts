import { pageRemoteCodes, pageShareLinks } from '../../platform/online';
import { archiveEntry, pruneArchive } from '../../platform/store';
import type { WorldInputs } from '../../world';
import { livelinessSetting } from '../perf';
import { foodSafetyLessons } from '../../books/courses';

/**
 * What the page gives every world it makes: the player's liveliness setting,
 * the journal handed to the archive (pruned at each period close), whether
 * the food-safety course is open, the governor's crowd knob of the moment,
 * and the remote configuration's gift codes and share links.
 */
export function pageWorldInputs(crowd: number): Partial<WorldInputs> {
  return {
    lively: livelinessSetting,
    journalHook: archiveEntry,
    periodHook: (gid, day) => void pruneArchive(gid, day).catch(() => {}),
    attpClassOpen: foodSafetyLessons.length > 0,
    perfCrowd: crowd,
    remoteCodes: pageRemoteCodes,
    shareLinks: pageShareLinks,
  };
}

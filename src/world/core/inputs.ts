// What a world is given from outside: the player's liveliness setting, the
// hooks that hand its journal and its repairs to the archive and analytics,
// whether the food-safety course is open, what the frame governor and the
// camera steer, and the page's gift codes and share links. Each world holds its
// own record, so two worlds in one process never reach into each other.

import type { JournalEntry } from '../business/books';
import type { GiftCode } from '../business/giftCodes';
import type { FixHook } from '../repair/Guardian';
import { builtInShareLinks } from '../social/angel/shareLinks';

export interface Liveliness {
  /** Crowd multiplier of the effective level: 0.55, 1 or 1.7. */
  readonly mult: number;
  /** The level in force, 0, 1 or 2, after the graphics cap. */
  readonly effective: number;
  /** The level the player chose, before the cap. */
  readonly level: number;
  /** The multiplier of the chosen level (the kids' play and football follow the choice, not the cap). */
  readonly chosenMult: number;
}

const LIVELINESS_MULTS = [0.55, 1, 1.7] as const;

/** A fixed liveliness: the chosen level (0, 1 or 2) under a cap. */
export function livelinessAt(level: 0 | 1 | 2, cap: 0 | 1 | 2 = 2): Liveliness {
  const effective = Math.min(level, cap);
  return Object.freeze({ level, effective, mult: LIVELINESS_MULTS[effective], chosenMult: LIVELINESS_MULTS[level] });
}

export const MIDDLE_LIVELINESS: Liveliness = livelinessAt(1);

export interface WorldInputs {
  /** The street-liveliness setting; the boot gives the player's (a live setting is read at every use). */
  lively: Liveliness;
  /** Receives every new or merged journal entry, never for the demo world. */
  journalHook: ((gid: string, entry: JournalEntry) => void) | null;
  /** Told when an accounting period closes. */
  periodHook: ((gid: string, day: number) => void) | null;
  /** Told of every self-repair fix with the check's name and its total so far. */
  onFix: FixHook | null;
  /** The food-safety course can be taken; only then are inspections planned. */
  attpClassOpen: boolean;
  /** The frame governor's crowd knob. */
  perfCrowd: number;
  /** The stretch of street the camera shows, in px; written by the scene at render time. */
  viewLeft: number;
  viewRight: number;
  /**
   * The page's gift-code table keyed by salted hash, null while the built-in
   * table holds. A function, as the remote configuration may bring a list
   * after the world was made: it is read at each use.
   */
  remoteCodes: () => ReadonlyMap<string, GiftCode> | null;
  /** The page's investor share links in the order the visits hand them out, read at each use. */
  shareLinks: () => readonly string[];
}

const defaults: Readonly<WorldInputs> = {
  lively: MIDDLE_LIVELINESS,
  journalHook: null,
  periodHook: null,
  onFix: null,
  attpClassOpen: false,
  perfCrowd: 1,
  viewLeft: 0,
  viewRight: 1080,
  remoteCodes: () => null,
  shareLinks: () => builtInShareLinks,
};

/** A world's own inputs: those given, the defaults for the rest (an input given as undefined counts as not given). */
export function worldInputs(given: Partial<WorldInputs> = {}): WorldInputs {
  const inputs = { ...defaults };
  for (const [name, value] of Object.entries(given)) {
    if (!Object.hasOwn(defaults, name)) throw new Error(`unknown world input: ${name}`);
    if (value !== undefined) Object.assign(inputs, { [name]: value });
  }
  return inputs;
}

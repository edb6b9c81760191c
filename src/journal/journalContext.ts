// What every part of the Journal page shares while it is open.

import { createContext } from 'react';
import type { Sim } from '../world';
import type { HeadSheets } from './canvas/HeadSheets';

export interface JournalHost {
  back(): void;
  tab(id: string): void;
  leave(): void;
  /** Opens the room behind a home's story door over the page; `onClose` runs when the player leaves it. */
  interior(homeKey: string, onClose: () => void): void;
}

export interface JournalShared {
  sim: Sim;
  heads: HeadSheets;
  host: JournalHost;
  /** The known set, taken when the page opened. */
  known: ReadonlySet<number>;
  /** Opens a person's card. */
  openPerson(id: number): void;
  /** Draws the page again after an action changed the world. */
  redraw(): void;
}

export const JournalContext = createContext<JournalShared>(null as unknown as JournalShared);

// What every part of the Journal page shares while it is open.

import { createContext } from 'react';
import type { HeadSheets } from './canvas/HeadSheets';
import type { ErrandKind } from '../world';
import type { JournalActions, JournalView, PeopleList } from './view';

export interface JournalHost {
  back(): void;
  tab(id: string): void;
  leave(): void;
  /** Opens the room behind a home's story door over the page; `onClose` runs when the player leaves it. */
  interior(homeKey: string, onClose: () => void): void;
}

export interface JournalShared {
  view: JournalView;
  actions: JournalActions;
  heads: HeadSheets;
  host: JournalHost;
  /** The known set, taken when the page opened. */
  known: ReadonlySet<number>;
  /** Opens a person's card, or closes it with null. */
  openPerson(id: number | null): void;
  /** Opens an errand's dialog, or closes it with null. */
  openErrand(kind: ErrandKind | null): void;
  /** Changes whom the people tab lists. */
  listPeople(change: (list: PeopleList) => PeopleList): void;
}

export const JournalContext = createContext<JournalShared>(null as unknown as JournalShared);

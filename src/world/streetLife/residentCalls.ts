// Operations of the residents and their talk that the street's people call:
// borrowing a resident's identity, remarks, and lines said now or later.
// The residents' and the talk's concerns give them their bodies.

import type { Resident } from '../../content';
import type { LineVars, Person } from '../records';
import type { Speaker } from '../residents/residents';

declare module '../Sim' {
  interface Sim {
    /** The resident of that id, or null. */
    resident(id: number): Resident | null;
    /** The residents living in a house. */
    residentsOf(houseKey: string): Resident[];
    /** The person takes that resident's identity. */
    applyResident(person: Person, resident: Resident): void;
    /** The person takes the identity of another resident, of that house when given. */
    reassign(person: Person, houseKey?: string): void;
    /** A remark to nobody in particular. */
    mutter(person: Person): void;
    /** Says a line with its blanks filled; false when nothing was said. */
    sayLine(who: Speaker, key: string, target: Speaker | null, vars: LineVars, secs?: number): boolean;
    /** Queues a line to be said after a delay. */
    sayLater(who: Speaker, key: string, delay: number, target?: Speaker | null, vars?: LineVars): void;
  }
}

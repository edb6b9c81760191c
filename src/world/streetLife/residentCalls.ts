// Operations of the residents and their talk that the street's people rely
// on: borrowing a resident's identity, exchanges between two people, and
// lines said later. The residents' concern gives them their bodies (it loads
// after this file and replaces these); until then nobody takes an identity
// and nothing is said.

import type { Resident } from '../../content';
import { simMethods } from '../extendSim';
import type { Person } from '../records';
import type { Speaker } from '../residents';

export type LineVars = Record<string, string | number>;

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
    /** Two people talk; the seconds the exchange lasts, 0 when nothing was said. */
    converse(a: Speaker, b: Speaker, x: number, subject?: string): number;
    /** A remark to nobody in particular. */
    mutter(person: Person): void;
    /** Says a line with its blanks filled; false when nothing was said. */
    sayLine(who: Speaker, key: string, target: Speaker | null, vars: LineVars, secs?: number): boolean;
    /** Queues a line to be said after a delay. */
    sayLater(who: Speaker, key: string, delay: number, target?: Speaker | null, vars?: LineVars): void;
  }
}

simMethods({
  resident(): Resident | null {
    return null;
  },
  residentsOf(): Resident[] {
    return [];
  },
  applyResident(): void {},
  reassign(): void {},
  converse(): number {
    return 0;
  },
  mutter(): void {},
  sayLine(): boolean {
    return false;
  },
  sayLater(): void {},
});

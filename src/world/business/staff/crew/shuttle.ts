// Two porters moving pieces between two points, one piece each at a time.

import { simMethods } from '../../../extendSim';
import type { Person } from '../../../records';
import type { SetupJob } from '../../stallBuild';

export interface Point {
  x: number;
  y: number;
}

declare module '../../../Sim' {
  interface Sim {
    /** Moves the setup's items from one point to the other; true while anyone carries or items remain. */
    shuttle(setup: SetupJob, porters: Person[], from: Point, to: Point, dt: number, onPick: (item: string) => void): boolean;
  }
}

/** The first porter works left of a point, the second right of it. */
const SIDE = 70;
const LADEN_PACE = 1.25;
const EMPTY_PACE = 1.3;
const HANDLE_SECS = 0.3;

/** Waits at a point: true once the porter has stood there for the given seconds. */
export function waitedAt(porter: Person, arrived: boolean, secs: number, dt: number): boolean {
  porter.wait = arrived ? porter.wait + dt : 0;
  if (porter.wait < secs) return false;
  porter.wait = 0;
  return true;
}

simMethods({
  shuttle(setup: SetupJob, porters: Person[], from: Point, to: Point, dt: number, onPick: (item: string) => void): boolean {
    const items = (setup.items ??= []);
    porters.forEach((porter, i) => {
      const side = i === 0 ? -SIDE : SIDE;
      if (porter.holding) {
        const there = this.walkTo(porter, to.x + side, to.y, dt, LADEN_PACE);
        if (waitedAt(porter, there, HANDLE_SECS, dt)) porter.holding = null;
      } else if (items.length > 0) {
        const there = this.walkTo(porter, from.x + side, from.y, dt, EMPTY_PACE);
        if (waitedAt(porter, there, HANDLE_SECS, dt)) {
          const item = items.shift() as string;
          porter.holding = item;
          onPick(item);
        }
      }
    });
    return items.length > 0 || porters.some((p) => p.holding);
  },
});

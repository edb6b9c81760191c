// The twelve closed circles behind the street's residents: their people are
// drawn once per world and saved; the player is let in by introductions or
// a fee, depth by depth, and their hidden ties come to light.

import type { AgeGroup, Resident } from '../../../content';
import { simFields, simMethods } from '../../extendSim';
import { circleDefs, isCirclePerson } from './circleTable';
import { generateCircles, type CircleMeta, type CircleWorld } from './generateCircles';
import './standing';
import './circleTick';

export type { CircleMeta, CircleMode, CircleTie, CircleWorld } from './generateCircles';
export { CIRCLE_BASE, circleDefs, isCirclePerson } from './circleTable';

declare module '../../Sim' {
  interface Sim {
    circleWorld: CircleWorld | null;
    circleTimer: number;
    /** World time of the last aloof line. */
    aloofAt: number;
    /** The circles, drawn on first use from the occupations and then kept. */
    readonly circles: CircleWorld;
    /** A circle person's place, or null for anyone else. */
    circleOf(id: number): CircleMeta | null;
    /** Names of the circles that list this resident as an anchor. */
    anchorOf(rid: number): string[];
    /** A circle person of that age not in use, chosen by weight, or null. */
    circleVisitor(age: AgeGroup, inUse: ReadonlySet<number>): Resident | null;
  }
}

/** How likely each kind of circle person walks the street. */
const VISITOR_WEIGHT = { open: 2, aloof: 4, rare: 0.15, normal: 1.5 } as const;

simFields(() => ({ circleWorld: null, circleTimer: 1, aloofAt: 0 }));

simMethods({
  get circles(): CircleWorld {
    this.circleWorld ??= generateCircles(this.residents, (id) => this.jobs.job[id] ?? '');
    return this.circleWorld;
  },

  circleOf(id: number): CircleMeta | null {
    return isCirclePerson(id) ? (this.circles.meta[id] ?? null) : null;
  },

  anchorOf(rid: number): string[] {
    const { anchors } = this.circles;
    return circleDefs.filter((def) => anchors[def.id]?.includes(rid)).map((def) => def.name);
  },

  circleVisitor(age: AgeGroup, inUse: ReadonlySet<number>): Resident | null {
    const world = this.circles;
    const open = this.social.open ?? {};
    const weighted: Array<[Resident, number]> = [];
    let total = 0;
    for (const r of world.people) {
      if (r.age !== age || inUse.has(r.id)) continue;
      const w = open[r.id] !== undefined ? VISITOR_WEIGHT.open : VISITOR_WEIGHT[world.meta[r.id].mode];
      weighted.push([r, w]);
      total += w;
    }
    if (weighted.length === 0) return null;
    let u = this.rand() * total;
    for (const [r, w] of weighted) {
      u -= w;
      if (u < 0) return r;
    }
    return weighted[weighted.length - 1][0];
  },
});

// Free walking along the sidewalk: each way has its line, shade draws people
// under the façades on hot days, scenes push the line aside, and obstacles
// ahead are passed above or below.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person, PersonKind } from '../records';
import { gaitPace } from './leaving';
import { moverLabels as L } from '../streetLife/streetTexts';

declare module '../Sim' {
  interface Sim {
    /** One step of free walking along the sidewalk. */
    walkLane(person: Person, dt: number): void;
  }
}

/** Whether a walker of this kind ends its walk at its stop; everyone else just walks on. Asked of every walker every step. */
export function walksToAStop(kind: PersonKind): boolean {
  return kind === 'goods' || kind === 'resident' || kind === 'visitor' || kind === 'atm' || kind === 'bus';
}
const LINE_OFFSET = 20;
const CLIMB_BACK = 60;
const AHEAD = 90;
const BEHIND = 20;
const BOX_CLEAR = 22;

function pace(p: Person): number {
  if (p.vendor) return 0.6;
  if (p.species === 'cat') return 0.8;
  return gaitPace(p);
}

/** The line this walker keeps to, before obstacles. */
function laneLine(sim: Sim, p: Person): number {
  const cfg = sim.config;
  let lane = cfg.walkY + (p.dir === 1 ? LINE_OFFSET : -LINE_OFFSET);
  if (p.id % 5 < 3 && sim.heat > 0.55) lane = cfg.facadeY + 70 + (p.dir === 1 ? 14 : -4);
  const ball = sim.football;
  if (ball && ball.phase !== 'gather' && Math.abs(ball.x0 - p.x) < 320) lane = cfg.facadeY + 72;
  const brawl = sim.brawl;
  if (brawl && brawl.phase !== 'meet' && Math.abs(brawl.x - p.x) < 240) lane = cfg.curbY - 36;
  return lane;
}

function aroundBoxes(sim: Sim, p: Person, lane: number): number {
  const cfg = sim.config;
  const boxes = sim.hardBoxes();
  for (let i = 0; i < boxes.length; i++) {
    const box = boxes[i];
    const ahead = p.dir === 1 ? box.x0 - p.x : p.x - box.x1;
    const behind = p.dir === 1 ? p.x - box.x1 : box.x0 - p.x;
    if (ahead > AHEAD || behind > BEHIND) continue;
    if (lane < box.y0 - 16 || lane > box.y1 + 16) continue;
    const above = box.y0 - BOX_CLEAR;
    const below = Math.min(cfg.curbY + 60, box.y1 + BOX_CLEAR);
    lane = Math.abs(above - lane) <= Math.abs(below - lane) && above > cfg.facadeY + 10 ? above : below;
  }
  return lane;
}

simMethods({
  walkLane(p: Person, dt: number): void {
    const cfg = this.config;
    const goal = walksToAStop(p.kind) ? p.stopX : p.x + p.dir * 1000;
    if (goal !== p.x) p.dir = goal > p.x ? 1 : -1;
    const lane = aroundBoxes(this, p, laneLine(this, p));
    // Below its line (back from the kerb or the zebra) a walker first climbs back up.
    if (p.action !== 'rummage' && p.action !== 'rummageBack' && p.y > Math.max(lane + 4, cfg.walkY + (p.vendor ? 40 : 4))) {
      const x = p.x + Math.max(-CLIMB_BACK, Math.min(CLIMB_BACK, goal - p.x));
      this.walkTo(p, x, cfg.walkY, dt);
      return;
    }
    const rate = Math.min(1, dt * (this.orderly(p.x) ? 9 : 4));
    p.y += (lane - p.y) * rate;
    p.x += p.dir * Math.min(cfg.walkSpeed * dt * pace(p), Math.abs(goal - p.x));
    this.moved(p, L.lane);
    if (!walksToAStop(p.kind) && this.offscreen(p.x, p.dir)) p.state = 'gone';
  },
});

// The street football pitch's geometry and the match's small helpers that
// every phase uses.

import type { Sim } from '../../Sim';
import { simStatics } from '../../extendSim';
import type { Person } from '../../records';
import type { Football, FootballKid } from '../scenes';
import { clamp } from '../../core/clamp';
import { hypot } from '../../../shared';

declare module '../../Sim' {
  namespace Sim {
    /** The ball's fall, px/s². */
    let GRAVITY: number;
    /** The nicknames the neighbourhood's kids play under. */
    let KID_NICKS: readonly string[];
  }
}

simStatics({ GRAVITY: 1100, KID_NICKS: ['Tí', 'Tèo', 'Bin', 'Su', 'Bo', 'Mít', 'Ốc', 'Cu Tủn'] });

/** Goal lines this far either side of the centre. */
export const GOAL_LINE = 230;
/** The pitch centre lies this far below the walking line. */
export const PITCH_BELOW_WALK = 45;
/** Kids keep within this far of the centre. */
export const PITCH_HALF = 440;

/** The play band across the sidewalk. */
export function band(sim: Sim): { top: number; bottom: number } {
  return { top: sim.config.walkY - 30, bottom: sim.config.curbY - 34 };
}

/** The direction the kid's team attacks: team 0 to the right. */
export function attack(kid: FootballKid): 1 | -1 {
  return kid.team === 0 ? 1 : -1;
}

/** A place kept on the pitch. */
export function onPitch(sim: Sim, match: Football, x: number, y: number): { x: number; y: number } {
  const { top, bottom } = band(sim);
  return { x: clamp(x, match.x0 - PITCH_HALF, match.x0 + PITCH_HALF), y: clamp(y, top, bottom) };
}

/** The persons of the kids who have come out, with their records. */
export function players(sim: Sim, match: Football): Array<{ p: Person; kid: FootballKid; k: number }> {
  const out: Array<{ p: Person; kid: FootballKid; k: number }> = [];
  for (let k = 0; k < match.kids.length; k++) {
    const kid = match.kids[k];
    const p = kid.id >= 0 ? sim.personLive(kid.id) : undefined;
    if (p) out.push({ p, kid, k });
  }
  return out;
}

export function groundSpeed(match: Football): number {
  return hypot(match.ball.vx, match.ball.vy);
}

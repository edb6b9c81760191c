// One step of a street football match: the ball, then the phase the match
// is in, and the limits that end it.

import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Football } from '../scenes';
import { stepBall } from './ball';
import { ballHits, playBlocks, sayingSorry } from './hits';
import { disperse, endPlay, finishMatch, matchCast, motherCalls, motherComes } from './ending';
import { gather, play } from './play';
import { groundSpeed, players } from './pitch';

declare module '../../Sim' {
  interface Sim {
    updateFootball(dt: number): void;
    /** The players of the match who are on the street. */
    kidsOf(match: Football): Person[];
  }
}

/** A match this old ends at once, everyone leaving the world. */
const OLDEST = 420;
/** Play stops at 18:18 at the latest. */
const LAST_HOUR = 18.3;
const STILL_BELOW = 5;

function stepTimers(match: Football, dt: number): void {
  match.hitCool = Math.max(0, match.hitCool - dt);
  match.blockCool = Math.max(0, match.blockCool - dt);
  const ball = match.ball;
  const lying = ball.held === null && ball.z <= 0 && groundSpeed(match) < STILL_BELOW;
  match.still = lying ? match.still + dt : 0;
}

/** A ball whose holder left the world goes with him. */
function keepBall(sim: Sim, match: Football): void {
  const held = match.ball.held;
  if (held !== null && held >= 0 && !sim.personLive(held)) match.ball.held = -2;
}

simMethods({
  updateFootball(dt: number): void {
    const match = this.football;
    if (!match) return;
    match.t += dt;
    match.age += dt;
    if (match.age > OLDEST) {
      for (const p of matchCast(this, match)) p.state = 'gone';
      finishMatch(this, match);
      return;
    }
    keepBall(this, match);
    stepBall(this, match, dt);
    stepTimers(match, dt);
    if (match.phase === 'gather') {
      gather(this, match, dt);
      return;
    }
    ballHits(this, match);
    if (match.phase === 'play' || match.phase === 'call') {
      play(this, match, dt);
      playBlocks(this, match);
      sayingSorry(this, match, dt);
      if (match.phase === 'call') motherCalls(this, match, dt);
      else if (match.t >= match.playFor || this.hour >= LAST_HOUR) endPlay(this, match);
    } else if (match.phase === 'disperse') {
      disperse(this, match, dt);
    } else {
      motherComes(this, match, dt);
    }
  },

  kidsOf(match: Football): Person[] {
    return players(this, match).map(({ p }) => p);
  },
});

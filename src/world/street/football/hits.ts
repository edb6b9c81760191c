// The ball and the passers-by: a ball in the air hits someone, a passer-by
// walking through the game blocks it, and the kid at fault says sorry or
// grins a moment later.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Football } from '../scenes';
import { band, players } from './pitch';
import { hypot } from '../../../shared';
import { newReaction } from '../crowds';

const HITS_ABOVE = 18;
const HIT_NEAR = 18;
const HEAD_ABOVE = { kid: 55, adult: 92 };
const HIT_SECS = 4.4;
const HIT_COOL = 9;
const HIT_REBOUND = -0.35;
const HIT_POP = 150;
const HIT_SORRY_AFTER = 1.4;
const BLOCK = { centre: 250, band: 30, kid: 30, chance: 0.6, secs: 2.8, cool: 6, sorryAfter: 1.2 };
const SORRY = 0.55;

function hit(sim: Sim, match: Football, victim: Person): void {
  const ball = match.ball;
  const head = ball.z > (victim.body === 'kid' ? HEAD_ABOVE.kid : HEAD_ABOVE.adult);
  victim.react = newReaction('hit', HIT_SECS, HIT_SECS, { x: ball.x, y: ball.y, head });
  sim.remember(victim, head ? 'hit' : 'hitBody');
  sim.emit('game', 'ballHit', victim.id, { x: ball.x, y: ball.y, head });
  ball.vx *= HIT_REBOUND;
  ball.vy *= HIT_REBOUND;
  ball.vz = HIT_POP;
  match.hitCool = HIT_COOL;
  match.sorryKid = ball.last;
  match.sorryT = HIT_SORRY_AFTER;
}

/** A free ball in the air hits the first bystander it reaches. */
export function ballHits(sim: Sim, match: Football): void {
  const ball = match.ball;
  if (ball.held !== null || ball.z <= HITS_ABOVE || match.hitCool > 0) return;
  const victim = sim.people.find(
    (o) => Math.abs(o.x - ball.x) <= HIT_NEAR && Math.abs(o.y - ball.y) <= HIT_NEAR && sim.bystander(o),
  );
  if (victim) hit(sim, match, victim);
}

/** A passer-by who walks into a kid in play blocks the game, once. */
export function playBlocks(sim: Sim, match: Football): void {
  if (match.phase !== 'play' || match.blockCool > 0) return;
  const { top, bottom } = band(sim);
  const kids = players(sim, match);
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const o = people[i];
    if (Math.abs(o.x - match.x0) > BLOCK.centre || o.y < top - BLOCK.band || o.y > bottom + BLOCK.band) continue;
    if (match.blocked.includes(o.id) || !sim.bystander(o)) continue;
    const kid = kids.find(({ p }) => hypot(p.x - o.x, p.y - o.y) <= BLOCK.kid);
    if (!kid) continue;
    match.blocked.push(o.id);
    if (sim.rand() < BLOCK.chance) o.react = newReaction('block', BLOCK.secs, BLOCK.secs, { x: kid.p.x, y: kid.p.y });
    match.blockCool = BLOCK.cool;
    match.sorryKid = kid.p.id;
    match.sorryT = BLOCK.sorryAfter;
    return;
  }
}

/** The kid at fault apologises, or grins, when its moment comes. */
export function sayingSorry(sim: Sim, match: Football, dt: number): void {
  if (match.sorryKid === null) return;
  match.sorryT -= dt;
  if (match.sorryT > 0) return;
  const kid = sim.personLive(match.sorryKid);
  match.sorryKid = null;
  if (kid) sim.talk(kid, sim.rand() < SORRY ? 'ball.sorry' : 'ball.cheeky');
}

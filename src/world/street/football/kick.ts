// A kid's kick: now and then aimed at a passer-by's head, a shot when the
// goal is near, else a pass to a teammate or a dribble ahead.

import { Sim } from '../../Sim';
import type { Ball, Football, FootballKid } from '../scenes';
import type { Person } from '../../records';
import { attack, players } from './pitch';
import { hypot } from '../../../shared';

const AIM_AT = { from: 50, to: 190, y: 120, chance: 0.3, speed: 330, kidHead: 75, adultHead: 120 };
const GOAL_AIM = 245;
const SHOT = { near: 250, spread: 75, speed: 330, lob: 0.35, lobUp: 330, lowUp: 60 };
const PASS = { chance: 0.45, ahead: 30, speed: 270, up: 50 };
const LONE_DRIBBLE = { ahead: 120, speed: 190 };
const DRIBBLE = { ahead: 110, spread: 40, speed: 180 };
const KICK_POSE = 0.28;
const KICK_PAUSE = 0.45;

/** Sends the ball toward (x, y) along the ground at this speed, with this upward speed. */
function aim(ball: Ball, x: number, y: number, speed: number, up: number): void {
  const d = hypot(x - ball.x, y - ball.y) || 1;
  ball.vx = (speed * (x - ball.x)) / d;
  ball.vy = (speed * (y - ball.y)) / d;
  ball.vz = up;
}

function target(sim: Sim, kid: Person): Person | undefined {
  return sim.people.find((o) => {
    const dx = Math.abs(o.x - kid.x);
    return dx >= AIM_AT.from && dx <= AIM_AT.to && Math.abs(o.y - kid.y) <= AIM_AT.y && sim.bystander(o);
  });
}

export function kickBall(sim: Sim, match: Football, p: Person, kid: FootballKid): void {
  const ball = match.ball;
  const a = attack(kid);
  const goalX = match.x0 + GOAL_AIM * a;
  const victim = match.hitCool <= 0 ? target(sim, p) : undefined;
  if (victim && sim.rand() < AIM_AT.chance) {
    const d = hypot(victim.x - ball.x, victim.y - ball.y);
    const t = Math.max(0.05, d / AIM_AT.speed);
    const head = victim.body === 'kid' ? AIM_AT.kidHead : AIM_AT.adultHead;
    aim(ball, victim.x, victim.y, AIM_AT.speed, (head + (Sim.GRAVITY * t * t) / 2) / t);
  } else if (Math.abs(goalX - ball.x) <= SHOT.near) {
    const y = match.y0 + (sim.rand() * 2 - 1) * SHOT.spread;
    aim(ball, goalX, y, SHOT.speed, sim.rand() < SHOT.lob ? SHOT.lobUp : SHOT.lowUp);
  } else if (sim.rand() < PASS.chance) {
    const mate = players(sim, match).find((o) => o.kid.team === kid.team && o.p !== p);
    if (mate) aim(ball, mate.p.x + a * PASS.ahead, mate.p.y, PASS.speed, PASS.up);
    else aim(ball, ball.x + a * LONE_DRIBBLE.ahead, ball.y, LONE_DRIBBLE.speed, 0);
  } else {
    aim(ball, ball.x + a * DRIBBLE.ahead, match.y0 + (sim.rand() * 2 - 1) * DRIBBLE.spread, DRIBBLE.speed, 0);
  }
  ball.last = p.id;
  kid.kickT = KICK_POSE;
  kid.cool = KICK_PAUSE;
}

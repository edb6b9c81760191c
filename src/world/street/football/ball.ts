// The football in three dimensions: it flies under gravity, bounces on the
// pavement, off the façade and the kerb, and off the counters, tables, bins,
// posts and trees of the street.

import { blockLeft, blockWidth, hypot, specialBlocks } from '../../../shared';
import { simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import type { Ball, Football } from '../scenes';

/** Something the ball bounces off: a box on the ground, so high. */
export interface BallBox {
  x0: number;
  x1: number;
  y0: number;
  y1: number;
  h: number;
}

declare module '../../Sim' {
  interface Sim {
    /** The boxes the ball may hit near x. */
    ballObstacles(x: number): BallBox[];
    /** Pushes the ball out of a box it ran into, speed across that side reversed. */
    ballBounce(ball: Ball): void;
  }
}

const NEAR = 700;
const COUNTER = { above: 10, front: 6, h: 115 };
const TABLE = { left: 72, right: 30, half: 12, h: 62 };
const BIN = { half: 26, h: 72 };
const POST = { at: 420, half: 13, y0: 1464, y1: 1486, h: 68 };
const TREE = { at: 1024, half: 16, y0: 1206, y1: 1232, h: 400 };
const GROWN = 8;
const REBOUND = 0.55;
const POP_UP = 60;
const BONK_SPEED = 120;
const BOUNCES_FASTER = 70;
const BOUNCE = 0.45;
const ROLLING = 1.7;
const FACADE_IN = 12;
const KERB_IN = 6;
const WALL = 0.55;
const FARTHEST = 1400;
const SPIN = 0.02;
const HELD_UP = 60;

function streetBoxes(sim: Sim, x: number, out: BallBox[]): void {
  const cfg = sim.config;
  const first = Math.floor((x - NEAR - cfg.crossWidth) / blockWidth) - 1;
  const last = Math.floor((x + NEAR - cfg.crossWidth) / blockWidth);
  for (let b = Math.max(0, first); b <= last; b++) {
    const kind = specialBlocks.get(b);
    if (kind === 'mall' || kind === 'mallR') continue;
    const left = blockLeft(cfg, b);
    for (const { at, half, y0, y1, h } of [POST, TREE]) out.push({ x0: left + at - half, x1: left + at + half, y0, y1, h });
  }
}

simMethods({
  ballObstacles(x: number): BallBox[] {
    const cfg = this.config;
    const boxes: BallBox[] = [];
    for (const z of this.counterZones()) {
      boxes.push({ x0: z.left, x1: z.right, y0: cfg.facadeY - COUNTER.above, y1: z.frontY + COUNTER.front, h: COUNTER.h });
    }
    for (const slot of this.ownedSlots) {
      for (const t of this.tableSpots(slot)) {
        boxes.push({ x0: t.x - TABLE.left, x1: t.x + TABLE.right, y0: t.y - TABLE.half, y1: t.y + TABLE.half, h: TABLE.h });
      }
    }
    for (const bin of this.bins) {
      boxes.push({ x0: bin.x - BIN.half, x1: bin.x + BIN.half, y0: bin.y - BIN.half, y1: bin.y + BIN.half, h: BIN.h });
    }
    streetBoxes(this, x, boxes);
    return boxes.filter((b) => b.x1 > x - NEAR && b.x0 < x + NEAR);
  },

  ballBounce(ball: Ball): void {
    for (const b of this.ballObstacles(ball.x)) {
      if (ball.z > b.h) continue;
      const x0 = b.x0 - GROWN;
      const x1 = b.x1 + GROWN;
      const y0 = b.y0 - GROWN;
      const y1 = b.y1 + GROWN;
      if (ball.x < x0 || ball.x > x1 || ball.y < y0 || ball.y > y1) continue;
      const fast = Math.abs(ball.vx) + Math.abs(ball.vy) > BONK_SPEED;
      const sides = [ball.x - x0, x1 - ball.x, ball.y - y0, y1 - ball.y];
      const side = sides.indexOf(Math.min(...sides));
      if (side === 0) {
        ball.x = x0;
        ball.vx = -Math.abs(ball.vx) * REBOUND;
      } else if (side === 1) {
        ball.x = x1;
        ball.vx = Math.abs(ball.vx) * REBOUND;
      } else if (side === 2) {
        ball.y = y0;
        ball.vy = -Math.abs(ball.vy) * REBOUND;
      } else {
        ball.y = y1;
        ball.vy = Math.abs(ball.vy) * REBOUND;
      }
      ball.vz = Math.max(ball.vz, POP_UP);
      if (fast) this.emit('game', 'ballBonk', 0, { x: ball.x, y: ball.y });
      return;
    }
  },
});

/** One step of the ball: carried by its holder, or flying, bouncing and rolling. */
export function stepBall(sim: Sim, match: Football, dt: number): void {
  const ball = match.ball;
  if (ball.held !== null) {
    const holder = ball.held >= 0 ? sim.personLive(ball.held) : undefined;
    if (holder) {
      ball.x = holder.x;
      ball.y = holder.y;
      ball.z = HELD_UP;
    }
    return;
  }
  const cfg = sim.config;
  ball.x += ball.vx * dt;
  ball.y += ball.vy * dt;
  ball.z += ball.vz * dt;
  ball.spin += hypot(ball.vx, ball.vy) * SPIN * dt;
  if (ball.z > 0) {
    ball.vz -= Sim.GRAVITY * dt;
  } else {
    ball.z = 0;
    ball.vz = ball.vz < -BOUNCES_FASTER ? -ball.vz * BOUNCE : 0;
    const decay = Math.exp(-ROLLING * dt);
    ball.vx *= decay;
    ball.vy *= decay;
  }
  if (ball.y < cfg.facadeY + FACADE_IN) {
    ball.y = cfg.facadeY + FACADE_IN;
    ball.vy = Math.abs(ball.vy) * WALL;
  } else if (ball.y > cfg.curbY - KERB_IN) {
    ball.y = cfg.curbY - KERB_IN;
    ball.vy = -Math.abs(ball.vy) * WALL;
  }
  sim.ballBounce(ball);
  ball.x = Math.max(match.x0 - FARTHEST, Math.min(match.x0 + FARTHEST, ball.x));
}

// The gang's extortion demand at the stand.

import { roundHalfUp } from '../../shared';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { registerStates } from '../streetLife/personStates';

declare module '../records' {
  interface PersonStates {
    demanding: true;
  }
}

const FIRST_BESIDE = 90;
const OTHERS_BESIDE = 150;
const OTHERS_GAP = 60;
const FIRST_WAITS = 10;
const NEAR_HERO_X = 420;
const NEAR_HERO_Y = 260;
const SCARE_REACH = 500;

/** What the gang asks of cash on hand: 15 %, to the nearest 10 k, at least 50 k. */
export function extortionAmount(cash: number): number {
  return Math.max(50, 10 * roundHalfUp((cash * 0.15) / 10));
}

function demand(sim: Sim, p: Person, gang: Person[]): void {
  const amount = extortionAmount(sim.coins);
  sim.talk(p, 'gang.demand', 1, 3);
  sim.angelTrouble = { day: sim.day, kind: 'gang' };
  sim.incident = { kind: 'extortion', amount, gangIds: gang.map((g) => g.id) };
  sim.emit('game', 'extortion', 0, { amount });
  const hero = sim.hero;
  for (const o of sim.people) {
    const waiting = (o.kind === 'goods' && o.state === 'waving') || (o.kind === 'stall' && o.state === 'ordered');
    if (!waiting || Math.abs(o.x - hero.x) > SCARE_REACH) continue;
    sim.talk(o, 'buyer.scared', 0.6);
    sim.sendAway(o, false);
  }
}

registerStates({
  demanding(sim, p, dt) {
    const gang = sim.people.filter((o) => o.kind === 'gang' && o.state !== 'gone');
    // The leader speaks for the gang, even while he is still riding in behind the others.
    const first = !gang.some((o) => o.stopX < p.stopX);
    const hero = sim.hero;
    p.wait += dt;
    if (!p.onSpot) {
      const x = hero.x + (first ? FIRST_BESIDE : OTHERS_BESIDE + OTHERS_GAP * p.stopX);
      const near = Math.abs(p.x - hero.x) <= NEAR_HERO_X && Math.abs(p.y - hero.y) <= NEAR_HERO_Y;
      if (!sim.walkTo(p, x, hero.y, dt) && !(first && p.wait > FIRST_WAITS && near)) return;
      p.onSpot = true;
    }
    p.dir = -1;
    if (!first || sim.incident || p.complained) return;
    p.complained = true;
    demand(sim, p, gang);
  },
});

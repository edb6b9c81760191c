// The returning player's tail of the opening scene: chú Tư says goodbye,
// turns back, gives the lucky money and tells of his nephew the investor.

import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import { face, nextBeat, passes } from '../../business/leases';
import type { IntroState } from '../intro';

const WALK_LIMIT = 6;
const OFF_DX = 300;
const BACK_DX = 62;
const BACK_DY = 12;
const BYE = { say: 0.05, end: 3.2 };
const REMEMBER = { say: 0.3, face: 1.2, end: 2.4 };
const LIXI = { carryFrom: 0.4, carryTo: 3.2, say: 0.3, receiveFrom: 1.4, receiveTo: 3.4, give: 1.6, thanks: 3.6, end: 6.8 };
const TAVIN = { say: 0.1, again: 5, receiveFrom: 9.2, receiveTo: 12.4, hero: 9.2, end: 13 };

/** One step of the tail; true once it is done. */
export function stepIntroTail(sim: Sim, intro: IntroState, tu: Person | undefined, dt: number): boolean {
  const hero = sim.hero;
  const cfg = sim.config;
  const st = (intro.st = (intro.st ?? 0) + dt);
  const sub = intro.sub ?? 0;
  if (!tu) {
    if (sub <= 4) sim.giveIntroLixi();
    if (sub <= 5) sim.hearOfTavin();
    return true;
  }
  switch (sub) {
    case 0:
      hero.pose = 'idle';
      if (passes(st, dt, BYE.say)) sim.talk(tu, 'intro.again.bye', 1, 3.2);
      if (st >= BYE.end) nextBeat(intro);
      return false;
    case 1:
      if (sim.npcWalk(tu, cfg.standX + OFF_DX, cfg.walkY, dt) || st > WALK_LIMIT) nextBeat(intro);
      return false;
    case 2:
      if (passes(st, dt, REMEMBER.say)) {
        face(tu, hero.x);
        sim.talk(tu, 'intro.again.remember', 1, 2.2);
      }
      if (passes(st, dt, REMEMBER.face)) face(hero, tu.x);
      if (st >= REMEMBER.end) nextBeat(intro);
      return false;
    case 3:
      if (sim.npcWalk(tu, hero.x + BACK_DX, cfg.standY + BACK_DY, dt) || st > WALK_LIMIT) {
        face(tu, hero.x);
        face(hero, tu.x);
        nextBeat(intro);
      }
      return false;
    case 4:
      tu.action = st >= LIXI.carryFrom && st < LIXI.carryTo ? 'carry' : null;
      hero.pose = st >= LIXI.receiveFrom && st < LIXI.receiveTo ? 'receive' : 'idle';
      if (passes(st, dt, LIXI.say)) sim.talk(tu, 'intro.again.lixi', 1, 3.2);
      if (passes(st, dt, LIXI.give)) sim.giveIntroLixi(hero.x, hero.y - 220);
      if (passes(st, dt, LIXI.thanks)) sim.talk(hero, 'intro.again.thanks', 1, 3);
      if (st >= LIXI.end) nextBeat(intro);
      return false;
    default:
      hero.pose = st >= TAVIN.receiveFrom && st < TAVIN.receiveTo ? 'receive' : 'idle';
      if (passes(st, dt, TAVIN.say)) {
        sim.talk(tu, 'intro.again.tavin', 1, 4.6);
        sim.hearOfTavin();
      }
      if (passes(st, dt, TAVIN.again)) sim.talk(tu, 'intro.again.tavin2', 1, 3.8);
      if (passes(st, dt, TAVIN.hero)) sim.talk(hero, 'intro.again.hero3', 1, 3.4);
      return st >= TAVIN.end;
  }
}

// A favour played on the street in the shared event slot: the neighbour
// walks up to the hero, they talk, the favour is done, the neighbour leaves.
// A neighbour who is gone leaves the favour done at once.

import { dialogueLines } from '../../../content';
import type { Sim } from '../../Sim';
import type { Person } from '../../records';
import { face, passes, pose } from '../../business/leases';
import { nextPhase } from '../../core/nextPhase';

const COME_SPEED = 1.4;
const BESIDE = 90;
const BELOW_HERO = 40;
const BELOW_STAND = 50;
const NEAR_X = 170;
const NEAR_Y = 90;
const COME_LIMIT = 22;
const LEAVE_LIMIT = 20;
const LINE_A = 0.2;
const LINE_H = 2.6;
const LINE_B = 4.8;
const ACTOR_SECS = 2.6;
const HERO_SECS = 2.2;
const HAND_FROM = 5.2;
const HAND_TO = 6.4;
const TALK_END = 6.6;
const HAND_RISE = 100;
/** Favours handed over as an envelope or papers. */
const HANDED: Record<string, string> = { attic_report: 'envelope', friend: 'papers', family: 'papers', links10: 'papers' };

function lineKey(id: string, part: 'a' | 'h' | 'b'): string {
  const own = `perk.${id}.${part}`;
  return dialogueLines.has(own) ? own : `perk.generic.${part}`;
}

function finish(sim: Sim, id: string): void {
  sim.emit('game', 'perkUsed', id, { text: sim.applyPerk(id) });
}

function side(sim: Sim, p: Person): -1 | 1 {
  return p.x >= sim.hero.x ? 1 : -1;
}

function talk(sim: Sim, id: string, p: Person, t: number, dt: number): boolean {
  const hero = sim.hero;
  face(p, hero.x);
  const handing = HANDED[id] !== undefined && t >= HAND_FROM && t < HAND_TO;
  pose(p, {
    mood: 'happy',
    pose: p.say ? 'talk' : undefined,
    hold: handing ? HANDED[id] : undefined,
    reach: handing ? { x: (p.x + hero.x) / 2, y: p.y - HAND_RISE } : undefined,
  });
  if (passes(t, dt, LINE_A)) sim.talk(p, lineKey(id, 'a'), 1, ACTOR_SECS);
  if (passes(t, dt, LINE_H)) sim.talk(hero, lineKey(id, 'h'), 1, HERO_SECS);
  if (passes(t, dt, LINE_B)) sim.talk(p, lineKey(id, 'b'), 1, ACTOR_SECS);
  return t >= TALK_END;
}

/** Steps the favour scene of the shared event slot. */
export function updatePerkScene(sim: Sim, dt: number): void {
  const ev = sim.ev;
  if (!ev || ev.type !== 'perk' || !ev.perk) return;
  const id = ev.perk;
  const p = ev.actor === undefined ? undefined : sim.personLive(ev.actor);
  if (!p) {
    finish(sim, id);
    sim.endEvent();
    return;
  }
  const hero = sim.hero;
  switch (ev.phase) {
    case 'come': {
      const s = side(sim, p);
      const x = hero.x + s * BESIDE;
      const y = Math.max(hero.y + BELOW_HERO, sim.config.standY + BELOW_STAND);
      sim.walkTo(p, x, y, dt, COME_SPEED);
      if ((Math.abs(p.x - x) <= NEAR_X && Math.abs(p.y - y) <= NEAR_Y) || ev.t > COME_LIMIT) {
        nextPhase(ev, 'talk');
        face(hero, p.x);
      }
      return;
    }
    case 'talk':
      if (!talk(sim, id, p, ev.t, dt)) return;
      pose(p, null);
      finish(sim, id);
      nextPhase(ev, 'leave');
      return;
    case 'leave':
      if (sim.walkTo(p, sim.offscreenX(side(sim, p), p.x), p.y, dt) || ev.t > LEAVE_LIMIT) sim.endEvent();
  }
}

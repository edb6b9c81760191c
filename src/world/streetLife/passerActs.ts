// The little things passers-by do on the way: a chat with another passer-by,
// a stretch, morning exercises, fanning in the heat, a phone call; and the
// odd remark.

import type { Sim } from '../Sim';
import type { Person, PersonAction } from '../records';

declare module '../records' {
  interface PersonActions {
    fan: true;
    stretch: true;
    exercise: true;
  }
}

const ACT_ODDS = 0.025;
const CHAT_DX = 90;
const CHAT_DY = 30;
const REMARK_ODDS = 0.05;

function freePasser(p: Person): boolean {
  return p.kind === 'passer' && p.state === 'walking' && !p.vendor && p.followId === null && !p.action;
}

function startAct(sim: Sim, p: Person): void {
  const partner = sim.people.find(
    (o) => o !== p && freePasser(o) && Math.abs(o.x - p.x) <= CHAT_DX && Math.abs(o.y - p.y) <= CHAT_DY,
  );
  if (partner) {
    const secs = (sim.converse(p, partner, (p.x + partner.x) / 2) || 4) + 1 + sim.rand() * 1.5;
    for (const [a, b] of [
      [p, partner],
      [partner, p],
    ]) {
      a.action = 'chat';
      a.wait = secs;
      if (b.x !== a.x) a.dir = b.x > a.x ? 1 : -1;
    }
    return;
  }
  let act: PersonAction = 'phone';
  if (p.gait === 'jog') act = 'stretch';
  else if (p.body === 'elder' && sim.hour < 9) act = 'exercise';
  else if (sim.heat > 0.5 && sim.rand() < 0.6) {
    act = 'fan';
    sim.talk(p, 'heat.fan', 0.6);
  }
  p.action = act;
  p.wait = 2.5 + sim.rand() * 3;
}

/** After turning to somebody, a walker heads on toward its way out. */
export function resumeHeading(p: Person): void {
  if (p.exitX !== p.x) p.dir = p.exitX > p.x ? 1 : -1;
}

/** A passer-by's idle act; true while an act holds it in place. */
export function passerActs(sim: Sim, p: Person, dt: number): boolean {
  if (p.action) {
    p.wait -= dt;
    if (p.wait <= 0) {
      p.action = null;
      resumeHeading(p);
    }
    return true;
  }
  if (sim.rand() >= ACT_ODDS * dt) return false;
  startAct(sim, p);
  return true;
}

/** Now and then a walker says something: joggers and children their own lines, others a remark. */
export function remark(sim: Sim, p: Person, dt: number): void {
  if (p.say || sim.rand() >= REMARK_ODDS * dt) return;
  if (p.gait === 'jog') sim.talk(p, 'jogger');
  else if (p.body === 'kid') sim.talk(p, 'kid');
  else if (sim.rand() < 0.65) sim.mutter(p);
  else sim.talk(p, 'passer.chat');
}

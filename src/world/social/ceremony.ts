// The lottery prize ceremony: a winner comes to cash a ticket. At the lottery
// tower the player hands the cheque over on the corner building's steps; at
// an agent's stand the player phones the ticket agent, who jogs in with it.
// Onlookers gather, the prize is paid once, and the street is hyped after.

import type { Sim } from '../Sim';
import { simFields, simMethods } from '../extendSim';
import type { Person } from '../records';
import { castPerson, face, passes, pose, randomSide } from '../business/leases';
import { streetTexts } from '../streetLife/streetTexts';
import { ceremonyTexts } from './visits/texts';

export interface Ceremony {
  mode: 'tower' | 'agent';
  t: number;
  x: number;
  /** When the ticket agent reached the winner (agent mode). */
  arrived?: number;
  agentId?: number;
  winnerId: number;
  reward: number;
  prize: string;
  paid: boolean;
  /** The onlookers gathered. */
  watchers?: number[];
}

declare module '../Sim' {
  interface Sim {
    ceremony: Ceremony | null;
    updateCeremony(dt: number): void;
  }
}

/** Seconds of the tower's ceremony; the agent's follows the agent's arrival. */
export const CEREMONY = { carpet: 1.5, give: 4, cheer: 8, leave: 9, end: 10.5 } as const;
const AGENT_LOOK = { shirt: 0x6b8f71, pants: 0x4a4440, head: 'cap', accent: 0xf2b635, top: 'shirt' };
const AGENT_CAST = 'ceremonyAgent';
const WATCH_CAST = 'ceremonyWatch';
const AGENT_CALLED = 3;
const AGENT_SPEED = 1.6;
const AGENT_DX = 70;
const AGENT_GIVE_AFTER = 1.2;
const AGENT_PAY_AFTER = 2;
const AGENT_LEAVE_AFTER = 5.5;
const AGENT_END_AFTER = 0.5;
const CALL_AT = 1.2;
const WELCOME_AT = 1;
const WINNER_TOWER_DX = 90;
const WINNER_TOWER_DY = -20;
const WINNER_AGENT_DX = 80;
const WATCH_FROM = 0.5;
const WATCH_MAX = 7;
const WATCH_REACH = 700;
const WATCH_GAP = 150;
const WATCH_ROW = 70;
const WATCH_DY = 10;
const WATCH_ROW_DY = 16;
const CROWD_CHANCE = 0.35;
const TOWER_FOCUS_DX = 60;
const HYPE_HOURS = { tower: 1.5, agent: 1 } as const;
const NO_WINNER_LIMIT = 2;
const CEREMONY_LIMIT = 60;
const HERO_FACADE_DY = 30;
const HERO_TOWER_DX = 34;
const HERO_TOWER_DY = -30;
const HERO_PHONE_LIMIT = 4.5;
const WATCHER_KINDS: ReadonlySet<string> = new Set(['passer', 'resident', 'atm']);
const WATCHER_STATES: ReadonlySet<string> = new Set(['walking', 'atm']);

simFields(() => ({ ceremony: null }));

interface Times {
  give: number;
  pay: number;
  leave: number;
  end: number;
}

function times(c: Ceremony): Times {
  if (c.mode === 'tower') return { give: CEREMONY.give, pay: CEREMONY.give, leave: CEREMONY.leave, end: CEREMONY.end };
  const give = c.arrived === undefined ? Infinity : c.arrived + AGENT_GIVE_AFTER;
  const leave = give + AGENT_LEAVE_AFTER;
  return { give, pay: give + AGENT_PAY_AFTER, leave, end: leave + AGENT_END_AFTER };
}

function focusOf(sim: Sim, c: Ceremony, winner: Person | undefined): { x: number } {
  return c.mode === 'tower' ? { x: c.x + TOWER_FOCUS_DX } : (winner ?? { x: c.x });
}

function walkWinner(sim: Sim, c: Ceremony, winner: Person, dt: number): void {
  const cfg = sim.config;
  if (c.mode === 'tower') {
    if (sim.npcWalk(winner, c.x + WINNER_TOWER_DX, cfg.walkY + WINNER_TOWER_DY, dt)) winner.dir = -1;
    return;
  }
  const side = winner.x >= sim.hero.x ? 1 : -1;
  if (sim.npcWalk(winner, sim.hero.x + side * WINNER_AGENT_DX, winner.y, dt)) face(winner, sim.hero.x);
}

function stepAgent(sim: Sim, c: Ceremony, winner: Person, at: Times, dt: number): void {
  if (passes(c.t, dt, CALL_AT)) sim.talk(sim.hero, 'ceremony.call', 1, 2.4);
  if (c.t >= AGENT_CALLED && c.agentId === undefined) {
    const side = randomSide(sim);
    const agent = castPerson(sim, {
      look: { ...AGENT_LOOK },
      name: ceremonyTexts.agentName,
      x: sim.offscreenX(side, winner.x),
      y: sim.config.walkY,
      dir: side > 0 ? -1 : 1,
      cast: AGENT_CAST,
    });
    c.agentId = agent.id;
  }
  const agent = sim.personById(c.agentId);
  if (!agent || agent.state === 'gone') return;
  if (c.t >= at.leave) {
    if (agent.cast === AGENT_CAST) {
      agent.cast = undefined;
      sim.leaveStreet(agent, agent.x >= winner.x ? 1 : -1);
    }
    return;
  }
  const side = agent.x >= winner.x ? 1 : -1;
  if (sim.walkTo(agent, winner.x + side * AGENT_DX, winner.y, dt, AGENT_SPEED) && c.arrived === undefined) {
    c.arrived = c.t;
    face(agent, winner.x);
    sim.talk(agent, 'ceremony.agentHi', 1, 2.2);
  }
  if (passes(c.t, dt, at.give)) sim.talk(agent, 'ceremony.give', 1, 2.4);
}

function gather(sim: Sim, c: Ceremony, winner: Person, at: Times, dt: number): void {
  const watchers = (c.watchers ??= []);
  const focus = focusOf(sim, c, winner);
  if (c.t >= WATCH_FROM && c.t < at.leave - 1 && watchers.length < WATCH_MAX) {
    const by = sim.people.find(
      (p) =>
        p.state !== 'gone' &&
        !p.cast &&
        WATCHER_KINDS.has(p.kind) &&
        WATCHER_STATES.has(p.state) &&
        Math.abs(p.x - focus.x) <= WATCH_REACH &&
        !watchers.includes(p.id),
    );
    if (by) {
      by.cast = WATCH_CAST;
      watchers.push(by.id);
    }
  }
  watchers.forEach((id, n) => {
    const p = sim.personById(id);
    if (!p || p.state === 'gone' || p.cast !== WATCH_CAST) return;
    const side = n % 2 === 0 ? -1 : 1;
    const x = focus.x + side * (WATCH_GAP + Math.floor(n / 2) * WATCH_ROW);
    if (sim.npcWalk(p, x, sim.config.walkY + WATCH_DY + (p.id % 3) * WATCH_ROW_DY, dt)) face(p, focus.x);
    if (c.t > at.give && !p.say && sim.rand() < CROWD_CHANCE * dt) sim.talk(p, 'ceremony.crowd', 1, 2);
  });
}

function payPrize(sim: Sim, c: Ceremony, winner: Person): void {
  c.paid = true;
  sim.talk(winner, 'winner.thanks', 1, 2.8);
  if (c.mode === 'agent') sim.talk(sim.hero, 'hero.congrats', 1, 2.4);
  sim.remember(winner, 'won', c.prize);
  sim.receive('veso.win', streetTexts.winReceipt(c.prize), c.reward);
  if (sim.perk('ticket_repay')) sim.socialGain('gift', c.reward / 2);
  sim.emit('money', 'earned', -1, { amount: c.reward, tip: 0, lixi: true, x: winner.x, y: winner.y - 200, slotIndex: -1 });
  sim.emit('goods', 'winner', 'veso', { kind: 'veso', reward: c.reward, ceremony: true });
}

function disperse(sim: Sim, c: Ceremony, winner: Person | undefined): void {
  if (winner && winner.state !== 'gone') {
    winner.reward = 0;
    winner.holding = null;
    pose(winner, null);
    winner.cast = undefined;
    sim.leaveStreet(winner, 1);
  }
  for (const id of c.watchers ?? []) {
    const p = sim.personById(id);
    if (!p || p.state === 'gone' || p.cast !== WATCH_CAST) continue;
    p.cast = undefined;
    sim.leaveStreet(p, randomSide(sim));
  }
  sim.hypeUntil = sim.clock + HYPE_HOURS[c.mode] * sim.secondsPerHour;
  sim.emit('goods', 'hype', 'veso', { kind: 'veso' });
}

function finish(sim: Sim, c: Ceremony): void {
  for (const id of [...(c.watchers ?? []), c.agentId]) {
    const p = sim.personById(id);
    if (p && (p.cast === WATCH_CAST || p.cast === AGENT_CAST)) {
      p.cast = undefined;
      sim.leaveStreet(p, randomSide(sim));
    }
  }
  sim.ceremony = null;
}

simMethods({
  updateCeremony(dt: number): void {
    const c = this.ceremony;
    if (!c) return;
    c.t += dt;
    const winner = this.personById(c.winnerId);
    const present = winner !== undefined && winner.state !== 'gone';
    const at = times(c);
    if ((!present && c.t > NO_WINNER_LIMIT) || c.t > CEREMONY_LIMIT || c.t >= at.end) {
      finish(this, c);
      return;
    }
    if (!present) return;
    if (c.t < at.leave) walkWinner(this, c, winner, dt);
    if (c.mode === 'agent') stepAgent(this, c, winner, at, dt);
    else if (passes(c.t, dt, WELCOME_AT)) this.talk(this.hero, 'ceremony.welcome', 1, 2.4);
    gather(this, c, winner, at, dt);
    if (passes(c.t, dt, at.give)) {
      if (c.mode === 'tower') this.talk(this.hero, 'ceremony.give', 1, 2.4);
      this.talk(winner, 'ceremony.happy', 1, 2.4);
      winner.holding = 'cheque';
    }
    if (!c.paid && c.t >= at.pay) payPrize(this, c, winner);
    if (passes(c.t, dt, at.leave)) disperse(this, c, winner);
  },

  heroCeremony(dt: number): void {
    const c = this.ceremony;
    const hero = this.hero;
    hero.task = null;
    if (!c) return;
    const winner = this.personById(c.winnerId);
    const cfg = this.config;
    if (c.mode === 'tower') {
      const arrived = c.t < CEREMONY.give
        ? this.moveHero(c.x, cfg.facadeY + HERO_FACADE_DY, dt)
        : this.moveHero(c.x + HERO_TOWER_DX, cfg.walkY + HERO_TOWER_DY, dt);
      if (arrived) hero.dir = 1;
      return;
    }
    if (winner) face(hero, winner.x);
    const phoning = c.t >= CALL_AT && c.arrived === undefined && c.t < HERO_PHONE_LIMIT;
    hero.pose = phoning ? 'phone' : 'idle';
  },
});

// The talk step of the open day: queued lines said when due, meetings on
// the sidewalk, and now and then one exchange among customers, companions,
// diners, rumour-mongers or residents passing each other.

import { dialogueLines } from '../../content';
import type { StreetRumour } from '../street/crowds';
import { simMethods } from '../extendSim';
import { pick } from '../core/pick';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { inView } from '../core/view';
import { silent } from './speak';

declare module '../Sim' {
  interface Sim {
    updateTalk(dt: number): void;
  }
}

declare module '../street/crowds' {
  interface StreetRumour {
    /** Those who passed it on. */
    tellers?: number[];
  }
}

const EXCHANGES_PER_SECOND = 0.6;
const RUMOUR_YOUNGER_THAN = 20;
const RUMOUR_TELLERS = 3;
const HEARD_KEPT = 20;

function free(sim: Sim, p: Person): boolean {
  return silent(p) && !p.react && !(p.sayQueue?.length ?? 0) && inView(sim, p.x);
}

function facing(a: Person, b: Person): void {
  a.dir = b.x >= a.x ? 1 : -1;
  b.dir = a.x >= b.x ? 1 : -1;
}

/** The first pair of the list that passes the test, each pair taken once. */
function firstPair(list: Person[], fits: (a: Person, b: Person) => boolean): [Person, Person] | null {
  for (let i = 0; i < list.length; i++) {
    for (let j = i + 1; j < list.length; j++) if (fits(list[i], list[j])) return [list[i], list[j]];
  }
  return null;
}

function rumourAge(sim: Sim, r: StreetRumour): number {
  return (sim.day - r.day) * 24 + sim.hour - r.hour;
}

function tellRumour(sim: Sim, rumour: StreetRumour, teller: Person): void {
  rumour.tellers = [...(rumour.tellers ?? []), teller.id];
  rumour.told += 1;
  const key = dialogueLines.has(`rumor.${rumour.topic}`) ? `rumor.${rumour.topic}` : 'rumor.generic';
  if (!sim.sayLine(teller, key, null, {})) return;
  sim.heard.unshift({ day: sim.day, hour: sim.hour, who: teller.name || 'Khách', text: teller.say ?? '' });
  if (sim.heard.length > HEARD_KEPT) sim.heard.length = HEARD_KEPT;
  sim.emit('game', 'rumorHeard', 0, { kind: rumour.topic });
  sim.remember(teller, 'gossip', rumour.topic);
}

/** One exchange: the first kind that finds its people, with that kind's own odds. */
function startExchange(sim: Sim): void {
  const people = sim.people.filter((p) => p.state !== 'gone' && free(sim, p));
  const ordered = people.filter((p) => p.kind === 'stall' && p.state === 'ordered');
  const customers = firstPair(ordered, (a, b) => a.slotIndex === b.slotIndex && Math.abs(a.x - b.x) <= 170);
  if (customers) {
    if (sim.rand() < 0.5) {
      facing(...customers);
      sim.converse(customers[0], customers[1], customers[0].x);
    }
    return;
  }
  const leaderOf = (p: Person) => (p.pal === undefined ? undefined : sim.personLive(p.pal));
  const companion = people.find((p) => {
    const leader = leaderOf(p);
    return p.state === 'following' && leader !== undefined && leader !== p && free(sim, leader);
  });
  if (companion) {
    const leader = leaderOf(companion)!;
    if (sim.rand() < 0.35) sim.converse(leader, companion, leader.x);
    return;
  }
  const diners = people.filter((p) => p.seated && p.state === 'dining');
  const table = firstPair(diners, (a, b) => a.slotIndex === b.slotIndex && Math.abs(a.x - b.x) <= 300);
  if (table) {
    if (sim.bond(table[0], table[1]) > 0 || sim.rand() < 0.35) sim.converse(table[0], table[1], table[0].x);
    return;
  }
  const rumours = sim.rumors.filter((r) => rumourAge(sim, r) < RUMOUR_YOUNGER_THAN && r.told < RUMOUR_TELLERS);
  const told = new Set(sim.rumors.flatMap((r) => r.tellers ?? []));
  const teller = [...ordered, ...diners].find((p) => !told.has(p.id));
  if (rumours.length > 0 && teller) {
    if (sim.rand() < 0.12) tellRumour(sim, pick(sim, rumours), teller);
    return;
  }
  const walkers = people.filter((p) => p.state === 'walking' && (p.rid ?? 0) > 0 && !p.mounted);
  const passing = firstPair(walkers, (a, b) => Math.abs(a.x - b.x) <= 110 && Math.abs(a.y - b.y) <= 60);
  if (passing && sim.sayLine(passing[0], 'ctx.greet', passing[1], {})) {
    sim.sayLater(passing[1], 'ctx.greet.re', 2.2, passing[0]);
  }
}

simMethods({
  updateTalk(dt: number): void {
    if (this.phase !== 'open' || this.demo) return;
    const people = this.people;
    for (let i = 0; i < people.length; i++) this.flushSayQueue(people[i]);
    this.flushSayQueue(this.hero);
    this.updateMeets(dt);
    if (this.rand() < EXCHANGES_PER_SECOND * dt) startExchange(this);
  },
});

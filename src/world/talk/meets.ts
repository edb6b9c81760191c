// Residents who run into each other on the sidewalk stop for a word: kin,
// friends, neighbours, or two grumps who cannot stand each other. The
// player learns of the tie when either of them is someone the player knows.

import { simMethods } from '../extendSim';
import type { Sim } from '../Sim';
import type { Person } from '../records';
import { inView } from '../core/view';
import { silent } from './speak';
import { laterPersonFields } from '../core/people';
import { newReaction } from '../street/crowds';

declare module '../records' {
  interface Person {
    /** When it last stopped to talk with someone. */
    metAt?: number;
  }
}

laterPersonFields('metAt');

declare module '../Sim' {
  interface Sim {
    /** Every half second, at most one meeting of two residents in view. */
    updateMeets(dt: number): void;
  }
}

type Relation = 'family' | 'friend' | 'cold' | 'neighbor';

const MEET_EVERY = 0.5;
const MET_COOLDOWN = 60;
const MEET_DX = 170;
const MEET_DY = 80;
const GRUMPS_ABOVE = 0.6;
const LABELS: Record<Relation, string> = {
  family: 'người nhà',
  friend: 'bạn bè',
  neighbor: 'hàng xóm',
  cold: 'không ưa nhau',
};

function candidate(sim: Sim, p: Person): boolean {
  return (
    (p.kind === 'passer' || p.kind === 'resident') &&
    (p.rid ?? 0) > 0 &&
    p.state === 'walking' &&
    silent(p) &&
    !p.react &&
    !p.scene &&
    !p.cast &&
    !p.mounted &&
    p.pal === undefined &&
    p.followId === null &&
    !(p.metAt !== undefined && sim.elapsed - p.metAt < MET_COOLDOWN) &&
    inView(sim, p.x)
  );
}

function relationOf(sim: Sim, a: Person, b: Person): Relation | null {
  const ra = sim.resident(a.rid!);
  const rb = sim.resident(b.rid!);
  if (!ra || !rb) return null;
  if (sim.kin.term(ra.id, rb.id)) return 'family';
  if (sim.bond(a, b) > 0) return 'friend';
  if (ra.grumpy > GRUMPS_ABOVE && rb.grumpy > GRUMPS_ABOVE) return 'cold';
  if ((ra.home && rb.home) || (7 * ra.id + 7 * rb.id) % 6 === 0) return 'neighbor';
  return null;
}

function seconds(sim: Sim, relation: Relation): number {
  if (relation === 'cold') return 2.2;
  return relation === 'neighbor' ? 3.2 : 5 + sim.rand() * 3;
}

function stopToTalk(sim: Sim, p: Person, other: Person, secs: number, cold: boolean): void {
  p.metAt = sim.elapsed;
  p.dir = other.x >= p.x ? 1 : -1;
  const r = newReaction('meet', secs, secs, { x: other.x, foe: other.id });
  if (cold) r.n = 1;
  p.react = r;
}

function meet(sim: Sim, a: Person, b: Person, relation: Relation): void {
  const cold = relation === 'cold';
  const secs = seconds(sim, relation);
  stopToTalk(sim, a, b, secs, cold);
  stopToTalk(sim, b, a, secs, cold);
  sim.sayLine(a, `meet.${relation}`, b, {});
  sim.sayLater(b, `meet.${relation}.re`, 2.2, a);
  if (!cold) sim.addBond(a, b);
  if (relation === 'friend' && sim.rand() < 0.5) sim.sayLater(a, 'meet.friend.more', 4.4, b);

  const ra = a.rid!;
  const rb = b.rid!;
  if (sim.soc.tier(ra) >= 1 || sim.soc.tier(rb) >= 1) {
    const label = (relation === 'family' && sim.kin.pair(ra, rb)) || LABELS[relation];
    if (sim.soc.discover(ra, rb, label)) sim.emit('game', 'storyHint', 0, { text: 'mối quan hệ mới' });
  }
}

simMethods({
  updateMeets(dt: number): void {
    this.meetT += dt;
    if (this.meetT < MEET_EVERY) return;
    this.meetT = 0;
    const free = this.people.filter((p) => candidate(this, p));
    for (const a of free) {
      const b = free.find(
        (o) => o !== a && Math.abs(o.x - a.x) <= MEET_DX && Math.abs(o.y - a.y) <= MEET_DY && o.pal !== a.id,
      );
      if (!b) continue;
      const relation = relationOf(this, a, b);
      if (relation === null || (relation === 'neighbor' && this.rand() < 0.5)) continue;
      meet(this, a, b, relation);
      return;
    }
  },
});

// The kids' step: every kid passes a guard that frees one stuck in a scene
// or standing about, a kid kept waiting by its parent tugs at it, and now
// and then one kid starts a play: begging an adult for lucky money, bumping
// into one, or a game of tag with the kids it walks with.

import { simFields, simMethods } from '../../extendSim';
import { Sim } from '../../Sim';
import type { Person } from '../../records';
import type { Football } from '../scenes';
import { newReaction } from '../crowds';
import { inView } from '../../core/view';
import { pick } from '../../core/pick';
import { clamp } from '../../core/clamp';

declare module '../../Sim' {
  interface Sim {
    /** Seconds to the next kids' play; it runs down faster on a livelier street. */
    kidPlayT: number;
    /** The kids' step (called by the big-scene step). */
    updateKids(dt: number): void;
    /** Frees a kid left in a scene that let it go, or standing about too long. */
    kidGuard(kid: Person): void;
  }
}

/** States in which a kid may stand still for as long as it likes. */
const KID_STILL_OK: ReadonlySet<string> = new Set([
  'ordered',
  'served',
  'waving',
  'buying',
  'dining',
  'sitting',
  'shopping',
  'atm',
  'busWait',
  'boarding',
  'chatting',
  'gawking',
  'vendorBuy',
  'entering',
  'exiting',
  'mounting',
  'dismounting',
  'riding',
]);

const TUG = { kidStill: 2.5, parentStill: 1.5, secs: 5, spread: 6 };
const GUARD = { still: 8, reactionKept: 45, crossing: 25, tugSecs: 4, tugSpread: 4, faded: 0.5, aboveFacade: 4 };
const PLAY_EVERY = { base: 6, spread: 8 };
const PLAY_VIEW = 60;
const BELOW_FACADE = 10;
const ADULT_AHEAD = { from: 40, to: 380 };
const BEG_BELOW = 0.34;
const BUMP_BELOW = 0.67;
const BEG_SECS = 9;
const BUMP_SECS = 5;
const TAG_SECS = { base: 5, spread: 3 };
const TAG_INSIDE_VIEW = 200;
const WALKERS: ReadonlySet<string> = new Set(['walking', 'leaving']);

function isKid(p: Person): boolean {
  return p.body === 'kid' && p.kind !== 'animal' && p.state !== 'gone';
}

function playsIn(match: Football, kid: Person): boolean {
  for (const k of match.kids) if (k.id === kid.id) return true;
  return false;
}

/** The kid starts tugging at the parent it follows. */
function tug(sim: Sim, kid: Person, parent: Person, secs: number): void {
  kid.react = newReaction('kid', secs, secs, { n: 5, foe: parent.id, x: parent.x, y: parent.y });
}

function stillParent(sim: Sim, kid: Person): Person | undefined {
  const parent = sim.personLive(kid.followId);
  if (!parent || parent.body === 'kid' || parent.kind === 'animal' || parent.mounted) return undefined;
  return (parent.idleT ?? 0) >= TUG.parentStill ? parent : undefined;
}

/** Adults the kid faces, nearest first. */
function adultsAhead(sim: Sim, kid: Person): Person[] {
  const ahead = (a: Person) => (a.x - kid.x) * kid.dir;
  return sim.people
    .filter((a) => {
      if (a.body === 'kid' || !Sim.CROWD_KINDS.has(a.kind) || !WALKERS.has(a.state)) return false;
      const d = ahead(a);
      return d >= ADULT_AHEAD.from && d <= ADULT_AHEAD.to && inView(sim, a.x) && sim.bystander(a);
    })
    .sort((a, b) => ahead(a) - ahead(b));
}

/** The kid's group: its leader (the kid it follows, or itself) and the free kids following the leader. */
function groupOf(sim: Sim, kid: Person): Person[] {
  const followed = sim.personLive(kid.followId);
  const leader = followed && followed.body === 'kid' ? followed : kid;
  const group = [leader, ...sim.people.filter((p) => p.followId === leader.id && isKid(p))];
  return group.filter((p) => sim.bystander(p));
}

function playCandidates(sim: Sim): Person[] {
  const cfg = sim.config;
  return sim.people.filter((p) => {
    if (!isKid(p) || !sim.bystander(p) || !inView(sim, p.x, -PLAY_VIEW) || p.y <= cfg.facadeY + BELOW_FACADE) return false;
    if (WALKERS.has(p.state)) return true;
    return p.state === 'following' && sim.personLive(p.followId)?.body === 'kid';
  });
}

function startPlay(sim: Sim): void {
  const kids = playCandidates(sim);
  if (kids.length === 0) return;
  const kid = pick(sim, kids);
  const adult = adultsAhead(sim, kid)[0];
  const group = groupOf(sim, kid);
  const c = sim.rand();
  if (adult && c < BEG_BELOW) {
    kid.react = newReaction('kid', BEG_SECS, BEG_SECS, { n: 1, foe: adult.id, x: adult.x, y: adult.y });
  } else if (adult && c < BUMP_BELOW) {
    bump(kid, adult);
  } else if (group.length >= 2) {
    const cfg = sim.config;
    const x = clamp(group[0].x, sim.viewLeft + TAG_INSIDE_VIEW, sim.viewRight - TAG_INSIDE_VIEW);
    for (const p of group) {
      const t = TAG_SECS.base + TAG_SECS.spread * sim.rand();
      p.react = newReaction('kid', t, t, { n: 3, x, y: cfg.walkY });
    }
    sim.talk(group[1], 'kid.tag');
    sim.emit('game', 'kidTouch', group[1].id, { kind: 'tag' });
  } else if (adult) {
    bump(kid, adult);
  }
}

function bump(kid: Person, adult: Person): void {
  kid.say = null;
  kid.sayTimer = 0;
  kid.react = newReaction('kid', BUMP_SECS, BUMP_SECS, { n: 2, foe: adult.id, x: adult.x, y: adult.y });
}

simFields(() => ({ kidPlayT: 5 }));

simMethods({
  updateKids(dt: number): void {
    const kids = this.people.filter(isKid);
    if (kids.length === 0) return;
    // By index: run every step, and a for-of loop makes an iterator while the code is cold.
    for (let i = 0; i < kids.length; i++) this.kidGuard(kids[i]);
    if (this.phase !== 'open' || this.demo || this.intro !== null || this.angelLive()) return;
    for (let i = 0; i < kids.length; i++) {
      const kid = kids[i];
      if (kid.followId === null || (kid.idleT ?? 0) < TUG.kidStill || !this.bystander(kid)) continue;
      const parent = stillParent(this, kid);
      if (parent) tug(this, kid, parent, TUG.secs + TUG.spread * this.rand());
    }
    this.kidPlayT -= dt * this.lively.chosenMult;
    if (this.kidPlayT > 0) return;
    this.kidPlayT = PLAY_EVERY.base + PLAY_EVERY.spread * this.rand();
    startPlay(this);
  },

  kidGuard(kid: Person): void {
    const match = this.football;
    if (kid.cast === 'football' && (!match || !playsIn(match, kid))) {
      this.releaseCast(kid);
      return;
    }
    if (kid.cast || kid.mounted || !(kid.fade >= GUARD.faded)) return;
    if (kid.state === 'scene') {
      this.releaseCast(kid);
      return;
    }
    const idle = kid.idleT ?? 0;
    if (idle < GUARD.still || kid.seated || KID_STILL_OK.has(kid.state) || kid.y < this.config.facadeY - GUARD.aboveFacade) return;
    if (kid.react && kid.react.kind !== 'kid') {
      if (idle < GUARD.reactionKept) return;
      kid.react = undefined;
      kid.scene = undefined;
    }
    if (kid.state === 'crossWait' && idle < GUARD.crossing) return;
    kid.idleT = 0;
    kid.route = null;
    const parent = this.personLive(kid.followId);
    if (parent && !parent.mounted && this.phase === 'open') {
      tug(this, kid, parent, GUARD.tugSecs + GUARD.tugSpread * this.rand());
      return;
    }
    const stuck = kid.state;
    this.releaseCast(kid);
    this.emit('game', 'kidUnstuck', kid.id, { kind: stuck });
  },
});

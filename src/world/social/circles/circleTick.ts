// Once a second: circle people on screen are seen, the aloof ones let the
// hero know it, at most one person whose sponsors now vouch lets the player
// in, and the hidden ties of circles the player is deep enough in may come
// to light.

import { callName } from '../../../content';
import { inView } from '../../core/view';
import { simMethods } from '../../extendSim';
import type { Sim } from '../../Sim';
import { silent } from '../../talk/speak';
import { CIRCLE_BASE, isCirclePerson } from './circleTable';
import { circleMetas, type CircleMeta, type CircleWorld } from './generateCircles';
import { isLetIn } from './standing';
import { circleTexts } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** The circles' step, run once a second outside the demo world. */
    circleTick(dt: number): void;
  }
}

const TICK = 1;
const ALOOF_REACH = 400;
const ALOOF_GAP = 25;
const ALOOF_SECS = 2.4;
/** A hidden tie comes to light at this chance per second. */
const TIE_CHANCE = 0.02;

function noticeFaces(sim: Sim): void {
  const seen = (sim.social.seen ??= {});
  const people = sim.people;
  for (let i = 0; i < people.length; i++) {
    const p = people[i];
    const rid = p.rid ?? 0;
    if (rid <= CIRCLE_BASE || p.state === 'gone' || !inView(sim, p.x)) continue;
    seen[rid] ??= sim.day;
    const meta = sim.circleOf(rid);
    if (!meta || isLetIn(sim, rid) || meta.mode === 'normal' || !silent(p)) continue;
    if (Math.abs(p.x - sim.hero.x) > ALOOF_REACH || sim.elapsed - sim.aloofAt <= ALOOF_GAP) continue;
    sim.talk(p, 'circle.aloof', 1, ALOOF_SECS);
    sim.aloofAt = sim.elapsed;
  }
}

/** Who vouches for whom: each sponsor's circle people in id order, and the sponsors who are residents. */
interface Vouching {
  of: Map<number, CircleMeta[]>;
  residents: number[];
}

const vouchings = new WeakMap<CircleWorld['meta'], Vouching>();

/** Listed once per circle world: its places never change. */
function vouchingOf(world: CircleWorld): Vouching {
  let vouching = vouchings.get(world.meta);
  if (!vouching) {
    vouching = { of: new Map(), residents: [] };
    for (const meta of circleMetas(world)) {
      for (const sponsor of new Set(meta.sponsors)) {
        const list = vouching.of.get(sponsor);
        if (list) list.push(meta);
        else vouching.of.set(sponsor, [meta]);
      }
    }
    for (const sponsor of vouching.of.keys()) if (sponsor <= CIRCLE_BASE) vouching.residents.push(sponsor);
    vouchings.set(world.meta, vouching);
  }
  return vouching;
}

/**
 * The first person, in id order, with a sponsor within reach (a resident the
 * player knows, or a circle person the player is let in with) who is ready
 * is let in. Only the people of those sponsors are looked at.
 */
function openOne(sim: Sim): void {
  const soc = sim.soc;
  const vouching = vouchingOf(sim.circles);
  const within: CircleMeta[] = [];
  for (const sponsor of vouching.residents) if (soc.tier(sponsor) >= 1) within.push(...vouching.of.get(sponsor)!);
  for (const key of Object.keys(sim.social.open ?? {})) {
    const sponsor = Number(key);
    if (sponsor > CIRCLE_BASE) within.push(...(vouching.of.get(sponsor) ?? []));
  }
  within.sort((a, b) => a.rid - b.rid);
  for (let i = 0; i < within.length; i++) {
    const meta = within[i];
    if (meta === within[i - 1] || isLetIn(sim, meta.rid)) continue;
    const ready = sim.circleReady(meta);
    if (!ready.ok) continue;
    sim.circleOpenUp(meta.rid, ready.by);
    return;
  }
}

function revealTies(sim: Sim): void {
  const social = sim.social;
  // A tie comes to light only through a person the player is let in with.
  if (Object.keys(social.open ?? {}).length === 0) return;
  const known = new Set(social.ties ?? []);
  sim.circles.ties.forEach((tie, index) => {
    if (known.has(index) || !isLetIn(sim, tie.a) || sim.circleDepth(tie.circle) < tie.depth) return;
    if (sim.rand() >= TIE_CHANCE) return;
    (social.ties ??= []).push(index);
    sim.soc.discover(tie.a, tie.b, tie.label);
    if (isCirclePerson(tie.b)) (social.seen ??= {})[tie.b] ??= sim.day;
    const a = sim.resident(tie.a);
    const b = sim.resident(tie.b);
    if (a && b) sim.emit('game', 'circleTie', tie.a, { text: circleTexts.tie(callName(a), tie.label, callName(b)) });
  });
}

simMethods({
  circleTick(dt: number): void {
    if (this.demo) return;
    this.circleTimer -= dt;
    if (this.circleTimer > 0) return;
    this.circleTimer += TICK;
    noticeFaces(this);
    openOne(this);
    revealTies(this);
  },
});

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
import { circleMetas } from './generateCircles';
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
  for (const p of sim.people) {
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

/** The first person whose sponsors are within reach and ready is let in. */
function openOne(sim: Sim): void {
  const soc = sim.soc;
  const reachable = (s: number) => (s <= CIRCLE_BASE ? soc.tier(s) >= 1 : isLetIn(sim, s));
  const metas = circleMetas(sim.circles);
  // Walked by index: once a second over every circle person, often before the engine optimises it.
  for (let i = 0; i < metas.length; i++) {
    const meta = metas[i];
    if (isLetIn(sim, meta.rid) || !meta.sponsors.some(reachable)) continue;
    const ready = sim.circleReady(meta);
    if (!ready.ok) continue;
    sim.circleOpenUp(meta.rid, ready.by);
    return;
  }
}

function revealTies(sim: Sim): void {
  const social = sim.social;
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

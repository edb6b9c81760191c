// The player's way into the circles: who may vouch for whom, when a person
// is ready to let the player in, letting in, and meeting for a fee.

import { callName } from '../../../content';
import { simMethods } from '../../extendSim';
import { capitalise } from '../../talk/fillLine';
import type { Sim } from '../../Sim';
import { CIRCLE_BASE, circleDefOf, HEAD_TIES, meetFees, sponsorTiers } from './circleTable';
import type { CircleMeta } from './generateCircles';
import { circleTexts } from './texts';
import { relationshipTiers } from '../relations/texts';
import { callNameOf } from '../callNameOf';

export interface CircleSponsorStatus {
  rid: number;
  /** Qualifies to vouch now. */
  ok: boolean;
  /** The player knows this sponsor. */
  known: boolean;
}

export interface CircleStatus {
  circle: string;
  depth: number;
  title: string;
  open: boolean;
  need: string;
  sponsors: CircleSponsorStatus[];
  /** The fee to meet without an introduction, 0 when there is none. */
  fee: number;
}

declare module '../../Sim' {
  interface Sim {
    /** How many of the circle's ties have come to light. */
    circleTiesKnown(circle: string): number;
    /** The deepest depth of the circle the player has been let in at, 0 when none. */
    circleDepth(circle: string): number;
    /** Whether enough sponsors qualify (and, for the head, enough ties are known). */
    circleReady(meta: CircleMeta): { ok: boolean; by: number[] };
    /** Lets the player in with this circle person, introduced by the sponsors. */
    circleOpenUp(id: number, sponsors: number[]): void;
    /** Pays to meet a depth-1 or depth-2 person; the answer to show. */
    circleMeet(id: number): string;
    circleStatus(id: number): CircleStatus | null;
  }
}

/** Sponsors recorded as introducers of one person let in. */
const SPONSORS_RECORDED = 2;
const OPENING_POINTS = 8;
const FEE_DEPTHS = 2;
const HEAD_DEPTH = 5;
const TWO_VOUCH = 2;

/** The player has been let in with this person. */
export function isLetIn(sim: Sim, id: number): boolean {
  return sim.social.open?.[id] !== undefined;
}

/** A circle person the player has not been let in with, who keeps to strangers. */
export function closedTo(sim: Sim, id: number): boolean {
  return sim.circleOf(id) !== null && !isLetIn(sim, id);
}

/** A sponsor vouches when close enough, and is a resident or someone the player is already in with. */
function qualifies(sim: Sim, sponsor: number, depth: number): boolean {
  return sim.soc.tier(sponsor) >= sponsorTiers[depth] && (sponsor <= CIRCLE_BASE || isLetIn(sim, sponsor));
}

function feeOf(sim: Sim, meta: CircleMeta): number {
  if (meta.depth > FEE_DEPTHS || isLetIn(sim, meta.rid)) return 0;
  return meta.depth === 1 || sim.circleDepth(meta.circle) >= 1 ? meetFees[meta.depth] : 0;
}

simMethods({
  circleTiesKnown(circle: string): number {
    const ties = this.circles.ties;
    return (this.social.ties ?? []).filter((i) => ties[i]?.circle === circle).length;
  },

  circleDepth(circle: string): number {
    let depth = 0;
    for (const key of Object.keys(this.social.open ?? {})) {
      const meta = this.circleOf(Number(key));
      if (meta?.circle === circle) depth = Math.max(depth, meta.depth);
    }
    return depth;
  },

  circleReady(meta: CircleMeta): { ok: boolean; by: number[] } {
    const by = meta.sponsors.filter((s) => qualifies(this, s, meta.depth));
    const ties = meta.depth < HEAD_DEPTH || this.circleTiesKnown(meta.circle) >= HEAD_TIES;
    return { ok: by.length >= meta.vouch && ties, by };
  },

  circleOpenUp(id: number, sponsors: number[]): void {
    const meta = this.circleOf(id);
    const person = this.resident(id);
    if (!meta || !person) return;
    const social = this.social;
    (social.open ??= {})[id] = this.day;
    (social.seen ??= {})[id] ??= this.day;
    const soc = this.soc;
    soc.gain(id, 'intro', OPENING_POINTS, this.day);
    const record = soc.get(id);
    if (record && sponsors.length > 0) record.by = sponsors[0];
    for (const sponsor of sponsors.slice(0, SPONSORS_RECORDED)) {
      social.intros.push([sponsor, id, this.day]);
      soc.discover(sponsor, id, circleTexts.introduced);
    }
    const circle = circleDefOf(meta.circle);
    const sponsor = sponsors.length > 0 ? capitalise(callNameOf(this, sponsors[0])) : null;
    const text = circleTexts.opened(sponsor, callName(person), meta.title, circle?.name ?? '', meta.depth);
    this.emit('game', 'circleOpen', id, { text });
    if (this.selling && !this.people.some((p) => p.rid === id && p.state !== 'gone')) this.stageCustomer(id);
  },

  circleMeet(id: number): string {
    const meta = this.circleOf(id);
    const person = this.resident(id);
    if (!meta || !person) return '';
    if (isLetIn(this, id)) return circleTexts.alreadyIn;
    if (meta.depth > FEE_DEPTHS) return circleTexts.noFeeDeep;
    if (meta.depth === FEE_DEPTHS && this.circleDepth(meta.circle) < 1) return circleTexts.firstDepthFirst;
    const fee = meetFees[meta.depth];
    if (this.coins < fee) return circleTexts.short(fee);
    const who = callName(person);
    this.spend('social', circleTexts.meetBooking(who), fee);
    this.circleOpenUp(id, []);
    return circleTexts.met(who, fee);
  },

  circleStatus(id: number): CircleStatus | null {
    const meta = this.circleOf(id);
    if (!meta) return null;
    const two = meta.vouch === TWO_VOUCH;
    const tierName = relationshipTiers[sponsorTiers[meta.depth]].name;
    const seen = this.social.seen ?? {};
    return {
      circle: circleDefOf(meta.circle)?.name ?? '',
      depth: meta.depth,
      title: meta.title,
      open: isLetIn(this, id),
      need: circleTexts.need(two, meta.depth, tierName, meta.depth === HEAD_DEPTH),
      sponsors: meta.sponsors.map((rid) => ({
        rid,
        ok: qualifies(this, rid, meta.depth),
        known: this.soc.tier(rid) >= 1 || seen[rid] !== undefined,
      })),
      fee: feeOf(this, meta),
    };
  },
});

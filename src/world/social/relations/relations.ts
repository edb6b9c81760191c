// The player's standing with the neighbourhood: the relationship book over
// the world's `social` record, and the gains the street's people make with it.

import { callName } from '../../../content';
import { simFields, simMethods } from '../../extendSim';
import type { Person } from '../../records';
import { ridOf } from '../../residents/speakers';
import { isCirclePerson } from '../circles/circleTable';
import type { Sim } from '../../Sim';
import { INTRO_SHARE, newSocialState, RelationshipBook, SCORE_CAP, tierOfScore, type SocialState } from './RelationshipBook';
import { relationshipTiers } from './texts';
import './cooling';
import './knownPeople';
import './ties';

export { newSocialState, RelationshipBook, tierOfScore } from './RelationshipBook';
export type { RelationKind, Relation, SocialState } from './RelationshipBook';
export { relationshipTiers } from './texts';

declare module '../../Sim' {
  interface Sim {
    social: SocialState;
    socCache: RelationshipBook | null;
    /** The relationship book over `social`, rebuilt whenever `social` is replaced. */
    readonly soc: RelationshipBook;
    /** A relationship gain for the person's resident ("buy", "talk" ...), with its tier line and introductions. */
    relate(person: Person, kind: string, amount: number): void;
    /** The relationship tier of a bare score. */
    tierOfScore(score: number): number;
    /** What the next tier brings. */
    tierPerk(tier: number): string;
    /** Records the first meeting with a member of the core cast. */
    meetSpecial(personId: number, kind?: string, amount?: number): void;
  }
}

/** An unopened circle person stays below the first tier. */
const UNOPENED_CAP = 5.9;
/** Rising to this tier or above is told. */
const TIER_LINE_FROM = 2;
const TIER_LINE_SECS = 2.6;
/** A regular of this tier may bring a friend along with a purchase, at this chance. */
const INTRODUCES_FROM = 3;
const INTRODUCE_CHANCE = 0.12;

/** A gain that tells the HUD when it lifted the person to tier 2 or above; the new tier, else −1. */
export function gainTold(sim: Sim, id: number, kind: string, amount: number): number {
  const tier = sim.soc.gain(id, kind, amount, sim.day);
  if (tier >= TIER_LINE_FROM) sim.emit('game', 'relTier', id, { tier });
  return tier;
}

simFields(() => ({ social: newSocialState(), socCache: null }));

simMethods({
  get soc(): RelationshipBook {
    if (this.socCache?.state !== this.social) {
      const social = this.social;
      this.socCache = new RelationshipBook(social, (id) =>
        isCirclePerson(id) && social.open?.[id] === undefined ? UNOPENED_CAP : SCORE_CAP,
      );
    }
    return this.socCache;
  },

  relate(person: Person, kind: string, amount: number): void {
    const rid = ridOf(person);
    if (!rid) return;
    const soc = this.soc;
    const tier = gainTold(this, rid, kind, amount);
    if (tier >= TIER_LINE_FROM) this.talk(person, `rel.up${Math.min(tier, relationshipTiers.length - 1)}`, 1, TIER_LINE_SECS);
    if (kind !== 'buy') return;
    const resident = this.resident(rid);
    if (!resident || soc.tier(rid) < INTRODUCES_FROM || this.rand() >= INTRODUCE_CHANCE) return;
    const limit = INTRO_SHARE * (soc.get(rid)?.t ?? 0);
    const introduced = new Set(soc.state.intros.map(([, to]) => to));
    const friendId = resident.friends.find((f) => (soc.get(f)?.t ?? 0) < limit && !introduced.has(f));
    const friend = friendId === undefined ? null : this.resident(friendId);
    if (!friend || !soc.introduce(rid, friend.id, this.day)) return;
    this.sayLine(person, 'rel.intro', null, { d: callName(friend) });
    this.emit('game', 'introduced', rid, { to: friend.id });
  },

  tierOfScore(score: number): number {
    return tierOfScore(score);
  },

  tierPerk(tier: number): string {
    return relationshipTiers[Math.max(0, Math.min(relationshipTiers.length - 1, tier))].perk;
  },
});

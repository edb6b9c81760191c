// A contact in person from the Journal: the answer to show, or a refusal
// that changes nothing.

import { buildingOwnerId, CAST_BASE, callName } from '../../../content';
import { pick } from '../../core/pick';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { ContactKind } from './index';
import { contactedWith, recordContact, revealMember, unknownFamily } from './contactLog';
import { contactTexts } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Invites, treats or asks after the family of a person; the answer to show. */
    contact(kind: ContactKind, id: number): string;
    /** The kinds of contact done today with this person, in the Journal's order. */
    contactedToday(id: number): ContactKind[];
  }
}

const CONTACT_KINDS: readonly ContactKind[] = ['invite', 'treat', 'family'];
const TREAT_COST = 15;
const TREAT_POINTS = 5;
const FAMILY_TALK_POINTS = 2;
/** Family is talked about from this tier, and tier lines are told from it. */
const FAMILY_TIER = 2;
const TIER_EVENT_FROM = 2;

function invite(sim: Sim, id: number, a: string): string {
  if (!sim.selling) return contactTexts.offHours;
  if (sim.soc.tier(id) === 0) return contactTexts.notKnownToInvite(a);
  const personId = sim.stageCustomer(id);
  if (personId === null) return contactTexts.busy(a);
  recordContact(sim, 'invite', id);
  sim.director.pull(id, personId);
  return contactTexts.invited(a);
}

function treat(sim: Sim, id: number, a: string): string {
  if (sim.coins < TREAT_COST) return contactTexts.short(TREAT_COST);
  sim.spend('social', contactTexts.treatBooking(a), TREAT_COST);
  recordContact(sim, 'treat', id);
  const tier = sim.soc.gain(id, 'favor', TREAT_POINTS * Sim.MANUAL_BONUS, sim.day);
  if (tier >= TIER_EVENT_FROM) sim.emit('game', 'relTier', id, { tier });
  return contactTexts.treated(a);
}

function askFamily(sim: Sim, id: number, a: string): string {
  if (sim.soc.tier(id) < FAMILY_TIER) return contactTexts.notCloseEnough(a);
  recordContact(sim, 'family', id);
  const unknown = unknownFamily(sim, id, sim.knownIds());
  if (unknown.length === 0) return contactTexts.familyKnown(a);
  const member = pick(sim, unknown);
  revealMember(sim, id, member.id, FAMILY_TALK_POINTS * Sim.MANUAL_BONUS);
  sim.emit('game', 'storyHint', 0, { text: contactTexts.familyHint });
  const term = sim.kin.term(id, member.id) ?? contactTexts.sameHouseTerm;
  return contactTexts.familyTold(a, callName(member), term);
}

simMethods({
  contact(kind: ContactKind, id: number): string {
    const person = this.resident(id);
    if (!person) return contactTexts.nobody;
    if (contactedWith(this, kind, id)) return contactTexts.doneToday;
    const a = callName(person);
    if (id > CAST_BASE) return id === buildingOwnerId ? contactTexts.ownerAway : contactTexts.castBusy(a);
    if (kind === 'invite') return invite(this, id, a);
    if (this.circleOf(id) && this.social.open?.[id] === undefined) return contactTexts.strangers(a);
    return kind === 'treat' ? treat(this, id, a) : askFamily(this, id, a);
  },

  contactedToday(id: number): ContactKind[] {
    return CONTACT_KINDS.filter((kind) => contactedWith(this, kind, id));
  },
});

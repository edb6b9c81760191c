// A contact in person from the Journal: the answer to show, or a refusal
// that changes nothing.

import { buildingOwnerId, CAST_BASE, callName } from '../../../content';
import { pick } from '../../core/pick';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import type { ContactKind } from './index';
import { closedTo } from '../circles/standing';
import { gainTold } from '../relations/relations';
import {
  contactedWith,
  FAMILY_TALK_POINTS,
  FAMILY_TIER,
  recordContact,
  revealMember,
  TREAT_POINTS,
  unknownFamily,
} from './contactLog';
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
  gainTold(sim, id, 'favor', TREAT_POINTS * Sim.MANUAL_BONUS);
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
    if (closedTo(this, id)) return contactTexts.strangers(a);
    return kind === 'treat' ? treat(this, id, a) : askFamily(this, id, a);
  },

  contactedToday(id: number): ContactKind[] {
    return CONTACT_KINDS.filter((kind) => contactedWith(this, kind, id));
  },
});

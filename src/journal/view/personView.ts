// A person card's reading of the world: who they are and where to find
// them, whom they are linked to, the contacts made today, the deals they
// hold a part of, the way into their circle and what is known of them.

import { callName } from '../../content';
import type { CircleStatus, ContactKind, Sim } from '../../world';
import { ageOf } from '../journalModel';
import { journalTexts as T } from '../texts';
import { knownLinks } from './linksView';

export interface Relation {
  id: number;
  label: string;
  /** The label is the person's own word for them (a family member). */
  own: boolean;
}

export interface PersonView {
  id: number;
  name: string;
  address: string;
  female: boolean;
  age: number;
  job: string;
  tier: number;
  /** The relation's score, 0 to 100. */
  score: number;
  where: string;
  habit: string;
  traits: string;
  /** The circles' doors the person stands at. */
  doors: readonly string[];
  deals: ReadonlyArray<{ role: 'owner' | 'partner'; house: number }>;
  relations: readonly Relation[];
  /** Family members the player has not met. */
  unmet: number;
  contacted: readonly ContactKind[];
  /** What the next tier gives. */
  nextPerk: string;
  circle: CircleStatus | null;
  /** While the circle keeps the player out: the known people who can lead them in, and whether each can now. */
  leads: ReadonlyArray<{ name: string; ok: boolean }>;
  /** The home whose story room waits behind its door. */
  storyDoor: string | null;
  /** Where the person stands on the street, null when not out. */
  streetX: number | null;
  notes: readonly string[];
}

function relationsOf(sim: Sim, id: number, known: ReadonlySet<number>): { relations: Relation[]; unmet: number } {
  const rel = new Map<number, Omit<Relation, 'id'>>();
  const family = sim.familyOf(id).filter((r) => r.id !== id);
  for (const member of family) {
    if (!known.has(member.id)) continue;
    const term = sim.kin.term(id, member.id);
    rel.set(member.id, { label: term ?? sim.kin.pair(id, member.id) ?? '', own: term !== null });
  }
  for (const link of knownLinks(sim)) {
    if (link.a === id) rel.set(link.b, { label: link.label, own: false });
    else if (link.b === id) rel.set(link.a, { label: link.label, own: false });
  }
  const meta = sim.circleOf(id);
  if (meta && sim.social.open?.[id] === undefined) {
    for (const sponsor of meta.sponsors) if (known.has(sponsor) && !rel.has(sponsor)) rel.set(sponsor, { label: T.canLead, own: false });
  }
  return { relations: [...rel].map(([rid, r]) => ({ id: rid, ...r })), unmet: family.filter((m) => !known.has(m.id)).length };
}

/** The home when a story's interior waits behind its door, else null. */
export function storyDoorOf(sim: Sim, id: number): string | null {
  const home = sim.resident(id)?.home;
  return home && Object.hasOwn(sim.story.doors, home) ? home : null;
}

/** The card of a resident, null for anyone else; the person and their relations go into `drawn`. */
export function personView(sim: Sim, id: number, known: ReadonlySet<number>, drawn: Set<number>): PersonView | null {
  const r = sim.resident(id);
  if (!r) return null;
  const tier = sim.soc.tier(id);
  const rel = sim.soc.get(id);
  const circle = sim.circleStatus(id);
  const { relations, unmet } = relationsOf(sim, id, known);
  drawn.add(id);
  for (const relation of relations) drawn.add(relation.id);
  return {
    id,
    name: callName(r),
    address: sim.addressOf(id),
    female: r.female,
    age: ageOf(id, r.age),
    job: sim.jobOf(id),
    tier,
    score: rel?.t ?? 0,
    where: sim.whereIs(id).text,
    habit: sim.habitOf(id),
    traits: sim.traitsOf(id),
    doors: sim.anchorOf(id),
    deals: sim.dealTargets().flatMap((t) => sim.dealPeople(t).filter((p) => p.rid === id).map((p) => ({ role: p.role, house: sim.houseNoOfSlot(t.slot) }))),
    relations,
    unmet,
    contacted: sim.contactedToday(id),
    nextPerk: sim.tierPerk(tier + 1),
    circle,
    leads: circle && !circle.open ? circle.sponsors.filter((s) => s.known).map((s) => ({ name: callName(sim.resident(s.rid)!), ok: s.ok })) : [],
    storyDoor: storyDoorOf(sim, id),
    streetX: sim.people.find((p) => p.rid === id && p.state !== 'gone')?.x ?? null,
    notes: rel?.notes ?? [],
  };
}

// The family tab's reading of the world: the households the player knows a
// member of, their known members by generation with couples side by side,
// the lines to each one's parents, and the word for each in the house.

import { callName, type Resident } from '../../content';
import type { Sim } from '../../world';
import { journalTexts as T } from '../texts';

const AGES = ['elder', 'adult', 'kid'] as const;

export interface FamilyGroup {
  unit: string;
  members: Resident[];
  known: number;
}

export interface FamilyMember {
  id: number;
  /** What the household's youngest (or eldest) calls them. */
  label: string;
  parents: readonly number[];
  grandparents: readonly number[];
  spouse: number | null;
}

export interface FamilyCardView {
  unit: string;
  title: string;
  known: number;
  size: number;
  /** The generations with a known member, eldest first: the known in their order, and how many others. */
  rows: ReadonlyArray<{ members: readonly FamilyMember[]; unknown: number }>;
}

/** The known people's family units, most known members first. */
export function familyGroups(sim: Sim, known: ReadonlySet<number>): FamilyGroup[] {
  const kin = sim.kin;
  // The units in the order their first known member comes, then filled in one pass over the residents.
  const units = new Map<string, FamilyGroup>();
  for (const id of known) {
    const unit = kin.unitOf(id);
    if (unit && !units.has(unit)) units.set(unit, { unit, members: [], known: 0 });
  }
  for (const r of sim.residents) {
    const unit = kin.unitOf(r.id);
    const group = unit ? units.get(unit) : undefined;
    if (!group) continue;
    group.members.push(r);
    if (known.has(r.id)) group.known += 1;
  }
  return [...units.values()].sort((a, b) => b.known - a.known);
}

/** The row's known members, couples together (husband first), couples before single people. */
function arrangeRow(sim: Sim, members: Resident[], known: ReadonlySet<number>): number[] {
  const ids = members.filter((m) => known.has(m.id)).map((m) => m.id).sort((a, b) => a - b);
  const pairs: number[] = [];
  const single: number[] = [];
  const used = new Set<number>();
  for (const id of ids) {
    if (used.has(id)) continue;
    const spouse = sim.kin.spouseOf(id);
    if (spouse !== null && ids.includes(spouse) && !used.has(spouse)) {
      const husband = sim.resident(id)?.female ? spouse : id;
      pairs.push(husband, husband === id ? spouse : id);
      used.add(id).add(spouse);
    } else {
      single.push(id);
      used.add(id);
    }
  }
  return [...pairs, ...single];
}

function cardTitle(sim: Sim, group: FamilyGroup): string {
  const first = group.members.find((m) => m.age !== 'kid' && !m.female) ?? group.members[0];
  const home = first.home;
  if (home) {
    const houseNo = Number(home.split('-').pop()) || 0;
    const living = sim.residents.filter((r) => r.home === home).length;
    return `${T.house(houseNo)}${living > group.members.length ? T.houseOf(callName(first)) : ''}`;
  }
  const address = sim.addressOf(first.id);
  return `${address ? address[0].toUpperCase() + address.slice(1) : T.alley} · ${callName(first)}`;
}

function familyCard(sim: Sim, group: FamilyGroup, known: ReadonlySet<number>): FamilyCardView {
  const reference = group.members.find((m) => m.age === 'kid') ?? group.members.find((m) => m.age === 'elder') ?? group.members[0];
  const label = (id: number) =>
    id === reference.id ? (reference.age === 'kid' ? (reference.female ? 'bé gái' : 'bé trai') : '') : (sim.kin.term(reference.id, id) ?? '');
  const rows = AGES.map((age) => group.members.filter((m) => m.age === age))
    .filter((row) => row.some((m) => known.has(m.id)))
    .map((row) => {
      const ids = arrangeRow(sim, row, known);
      const members = ids.map((id) => ({
        id,
        label: label(id),
        parents: sim.kin.parentsOf(id),
        grandparents: sim.kin.grandparentsOf(id),
        spouse: sim.kin.spouseOf(id),
      }));
      return { members, unknown: row.length - ids.length };
    });
  return { unit: group.unit, title: cardTitle(sim, group), known: group.known, size: group.members.length, rows };
}

/** The tab's households; everyone drawn goes into `drawn`. */
export function familyView(sim: Sim, known: ReadonlySet<number>, drawn: Set<number>): FamilyCardView[] {
  const cards = familyGroups(sim, known).map((group) => familyCard(sim, group, known));
  for (const card of cards) for (const row of card.rows) for (const m of row.members) drawn.add(m.id);
  return cards;
}

// The stories tab's numbered entries, read out of the world without drawing:
// the deals that still need people, the secrets with clues found, and the
// stories' notes, each with the residents it is about.

import { callName } from '../../content';
import { dealSize, relationshipTiers, type Sim } from '../../world';
import { castOf } from '../../world/social/secretLife';
import { journalTexts as T } from '../texts';

const DOTS_MAX = 6;
const NOTES_SHOWN = 6;

export interface StoryEntry {
  key: string;
  title: string;
  dots: string;
  details: string[];
  /** Shown open from the start: a revealed secret still waiting for a decision. */
  open: boolean;
  /** The residents the entry is about, by id, each once. */
  people: number[];
}

const distinct = (ids: Iterable<number>): number[] => [...new Set(ids)];

function dealEntries(sim: Sim): StoryEntry[] {
  return sim.dealTargets().flatMap((target) => {
    const gate = sim.dealGate(target);
    if (!gate.need || gate.ready) return [];
    const leads = sim.dealLeads(target);
    const details = gate.people.map((p) => {
      const r = sim.resident(p.rid);
      const name = r && (p.clue >= 2 || sim.soc.tier(p.rid) >= 1) ? callName(r) : T.unknownName;
      const met = p.tier >= p.need ? '✓' : T.needTier(relationshipTiers[p.need].name);
      const via = (leads.get(p.rid) ?? []).filter((l) => sim.soc.tier(l.rid) >= 1).map((l) => callName(sim.resident(l.rid)!));
      return `${p.role === 'owner' ? T.owner : T.partner}: ${name} ${met}${via.length > 0 ? ` · ${T.via(via.join(', '))}` : ''}`;
    });
    if (gate.note) details.push(gate.note);
    return [
      {
        key: `deal:${target.kind}:${target.slot}`,
        title: T.dealTitle(sim.houseNoOfSlot(target.slot), T.dealSizes[dealSize(target)]),
        dots: gate.people.map((p) => (p.tier >= p.need ? '●' : '○')).join(''),
        details,
        open: false,
        people: distinct(gate.people.map((p) => p.rid)),
      },
    ];
  });
}

function secretEntries(sim: Sim): StoryEntry[] {
  // The secrets' table is a cache a loaded game has not built yet; with progress to show it is built here.
  const defs = Object.keys(sim.secrets).length > 0 ? sim.allSecrets : [];
  return defs.flatMap((def) => {
    const progress = sim.secrets[def.id];
    if (!progress || progress.found.length === 0) return [];
    const revealed = progress.revealed !== undefined;
    const details = def.clues.filter((c) => progress.found.includes(c.id)).map((c) => c.note);
    if (revealed) details.push(progress.done ? (def.actions.find((a) => a.id === progress.done)?.label ?? '') : T.undecided);
    return [
      {
        key: `secret:${def.id}`,
        title: revealed ? def.title : def.hint.replace(/…$/, ''),
        dots: def.clues.map((c) => (progress.found.includes(c.id) ? '●' : '○')).join(''),
        details,
        open: revealed && !progress.done,
        people: distinct(Object.values(castOf(sim, def))),
      },
    ];
  });
}

function directorEntries(sim: Sim): StoryEntry[] {
  return sim.director.journal().map((story) => {
    const filled = Math.min(DOTS_MAX, story.notes.length);
    return {
      key: `story:${story.id}`,
      title: story.title,
      dots: '●'.repeat(filled) + '○'.repeat(Math.min(DOTS_MAX - filled, story.missing)),
      details: story.notes.slice(-NOTES_SHOWN),
      open: false,
      people: distinct(Object.values(sim.story.cast[story.id] ?? {})),
    };
  });
}

/** The tab's entries in the order they are numbered: deals, secrets, then stories. */
export function storyEntries(sim: Sim): StoryEntry[] {
  return [...dealEntries(sim), ...secretEntries(sim), ...directorEntries(sim)];
}

// The links tab's reading of the world: the known pairs with what kin call
// each other, and the twelve circles with who has let the player in, who
// has been seen, the doors into each and what the next depth asks.

import { circleDefs, type Sim } from '../../world';
import type { Link } from '../journalModel';

const DEPTHS = [1, 2, 3, 4, 5] as const;

/** A known pair, with the kin word each uses for the other (a's for b first). */
export interface KinLink extends Link {
  terms: readonly [string | null, string | null];
}

export interface CircleView {
  id: string;
  name: string;
  rumor: string;
  /** The circle's people, and those who let the player in or were seen among them. */
  people: number;
  letIn: number;
  discovered: boolean;
  depth: number;
  /** The deepest of those let in, else the first seen. */
  best: number | undefined;
  /** Known people at the circle's doors. */
  anchors: readonly number[];
  /** For each depth from 1 to 5: those let in or seen there, and how many the circle has there. */
  rows: ReadonlyArray<{ ids: readonly number[]; all: number }>;
  /** What the next depth's first person asks, empty when nobody waits there. */
  nextNeed: string;
}

export interface LinksView {
  links: readonly KinLink[];
  circles: readonly CircleView[];
}

/** The known pairs with their labels, and the introductions where no pair says more. */
export function knownLinks(sim: Sim): Link[] {
  const links = new Map<string, Link>();
  const key = (a: number, b: number) => (a < b ? `${a}-${b}` : `${b}-${a}`);
  for (const [pair, label] of Object.entries(sim.social.known)) {
    const [a, b] = pair.split('-').map(Number);
    if (Number.isFinite(a) && Number.isFinite(b)) links.set(key(a, b), { a, b, label });
  }
  for (const [from, to] of sim.social.intros) if (!links.has(key(from, to))) links.set(key(from, to), { a: from, b: to, label: 'giới thiệu' });
  return [...links.values()];
}

function circleView(sim: Sim, index: number): CircleView {
  const def = circleDefs[index];
  const depthOf = (id: number) => sim.circles.meta[id]?.depth ?? 0;
  const people = sim.circles.people.filter((r) => sim.circles.meta[r.id]?.circle === def.id).map((r) => r.id);
  const open = sim.social.open ?? {};
  const seenMap = sim.social.seen ?? {};
  const letIn = people.filter((id) => open[id] !== undefined);
  const seen = people.filter((id) => open[id] === undefined && seenMap[id] !== undefined);
  const anchors = (sim.circles.anchors[def.id] ?? []).filter((id) => sim.soc.tier(id) >= 1);
  const depth = sim.circleDepth(def.id);
  const next = [...seen, ...people.filter((id) => !letIn.includes(id) && !seen.includes(id))].find((id) => depthOf(id) === depth + 1);
  return {
    id: def.id,
    name: def.name,
    rumor: def.rumor,
    people: people.length,
    letIn: letIn.length,
    discovered: letIn.length + seen.length + anchors.length > 0,
    depth,
    best: [...letIn].sort((a, b) => depthOf(b) - depthOf(a))[0] ?? seen[0],
    anchors,
    rows: DEPTHS.map((d) => ({ ids: [...letIn, ...seen].filter((id) => depthOf(id) === d), all: people.filter((id) => depthOf(id) === d).length })),
    nextNeed: next === undefined ? '' : (sim.circleStatus(next)?.need ?? ''),
  };
}

/** The tab's links and circles; everyone either draws goes into `drawn`. */
export function linksView(sim: Sim, drawn: Set<number>): LinksView {
  const links = knownLinks(sim)
    .filter((l) => sim.resident(l.a) && sim.resident(l.b))
    .map((l): KinLink => ({ ...l, terms: [sim.kin.term(l.a, l.b), sim.kin.term(l.b, l.a)] }));
  const circles = circleDefs.map((_def, i) => circleView(sim, i));
  for (const { a, b } of links) drawn.add(a).add(b);
  for (const circle of circles) {
    if (circle.best !== undefined) drawn.add(circle.best);
    for (const id of [...circle.anchors, ...circle.rows.flatMap((row) => row.ids)]) drawn.add(id);
  }
  return { links, circles };
}

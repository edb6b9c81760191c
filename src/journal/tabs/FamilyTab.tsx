// Family trees of the households the player knows: elders, adults and kids
// in rows, couples side by side, lines to the parents, unknown members as
// one grey count.

import { useCallback, useContext } from 'react';
import { callName, type Resident } from '../../content';
import type { Sim } from '../../world';
import { Avatar } from '../Avatar';
import { LazyCanvas } from '../canvas/LazyCanvas';
import { JournalContext } from '../journalContext';
import { familyGroups, type FamilyGroup } from '../journalModel';
import { journalTexts as T } from '../texts';

const SLOT = 74;
const ROW = 80;
const PAD = 8;
const AGES = ['elder', 'adult', 'kid'] as const;

interface Placed {
  id: number;
  x: number;
  y: number;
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

function FamilyCard({ group }: { group: FamilyGroup }) {
  const { sim, known, openPerson } = useContext(JournalContext);
  const rows = AGES.map((age) => group.members.filter((m) => m.age === age)).filter((row) => row.some((m) => known.has(m.id)));
  const placed: Placed[] = [];
  const unknownCounts: number[] = [];
  rows.forEach((row, r) => {
    const ids = arrangeRow(sim, row, known);
    ids.forEach((id, i) => placed.push({ id, x: PAD + i * SLOT, y: r * ROW }));
    unknownCounts.push(row.length - ids.length);
  });
  const longest = Math.max(3, ...rows.map((row, r) => row.filter((m) => known.has(m.id)).length + (unknownCounts[r] > 0 ? 1 : 0)));
  const width = longest * SLOT + 16;
  const height = rows.length * ROW;
  const paint = useCallback(
    (ctx: CanvasRenderingContext2D) => {
      const at = new Map(placed.map((p) => [p.id, p]));
      for (const p of placed) {
        const parents = sim.kin.parentsOf(p.id).map((id) => at.get(id)).filter((q) => q !== undefined);
        ctx.setLineDash([]);
        ctx.lineWidth = 3;
        ctx.strokeStyle = '#8a6a4a';
        let above = parents;
        if (above.length === 0) {
          above = sim.kin.grandparentsOf(p.id).map((id) => at.get(id)).filter((q) => q !== undefined);
          ctx.setLineDash([5, 4]);
        }
        if (above.length > 0) {
          const mx = above.reduce((s, q) => s + q.x, 0) / above.length + SLOT / 2 - PAD;
          const my = above[0].y + 52;
          ctx.beginPath();
          ctx.moveTo(mx, my);
          ctx.lineTo(mx, (my + p.y) / 2 + 4);
          ctx.lineTo(p.x + SLOT / 2 - PAD, (my + p.y) / 2 + 4);
          ctx.lineTo(p.x + SLOT / 2 - PAD, p.y);
          ctx.stroke();
        }
        const spouse = sim.kin.spouseOf(p.id);
        const q = spouse === null ? undefined : at.get(spouse);
        if (q && q.x > p.x) {
          ctx.setLineDash([]);
          ctx.strokeStyle = '#e7a0b8';
          ctx.beginPath();
          ctx.moveTo(p.x + 52, p.y + 26);
          ctx.lineTo(q.x + 4, q.y + 26);
          ctx.stroke();
          ctx.fillStyle = '#e06d8f';
          ctx.font = '12px sans-serif';
          ctx.fillText('♥', (p.x + q.x) / 2 + 24, p.y + 22);
        }
      }
    },
    [placed, sim],
  );
  const reference = group.members.find((m) => m.age === 'kid') ?? group.members.find((m) => m.age === 'elder') ?? group.members[0];
  const label = (id: number) =>
    id === reference.id ? (reference.age === 'kid' ? (reference.female ? 'bé gái' : 'bé trai') : '') : (sim.kin.term(reference.id, id) ?? '');
  return (
    <div className="card family">
      <div className="card-title">{cardTitle(sim, group)}</div>
      <div className="card-sub">{T.knownOf(group.known, group.members.length)}</div>
      <div className="tree" style={{ width, height }}>
        <LazyCanvas width={width} height={height} paint={paint} />
        {placed.map((p) => (
          <div key={p.id} className="member" style={{ left: p.x, top: p.y }}>
            <Avatar id={p.id} onTap={openPerson} />
            <span className="kin">{label(p.id)}</span>
          </div>
        ))}
        {unknownCounts.map((n, r) =>
          n > 0 ? (
            <div key={`u${r}`} className="member unknown" style={{ left: PAD + placed.filter((p) => p.y === r * ROW).length * SLOT, top: r * ROW + 12 }}>
              {T.more(n)}
            </div>
          ) : null,
        )}
      </div>
    </div>
  );
}

export function FamilyTab() {
  const { sim, known } = useContext(JournalContext);
  const groups = familyGroups(sim, known);
  if (groups.length === 0) return <p className="empty">{T.emptyFamily}</p>;
  return (
    <div className="families">
      {groups.map((group) => (
        <FamilyCard key={group.unit} group={group} />
      ))}
    </div>
  );
}

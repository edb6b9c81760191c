// Family trees of the households the player knows: elders, adults and kids
// in rows, couples side by side, lines to the parents, unknown members as
// one grey count.

import { useCallback, useContext } from 'react';
import { Avatar } from '../Avatar';
import { LazyCanvas } from '../canvas/LazyCanvas';
import { JournalContext } from '../journalContext';
import { journalTexts as T } from '../texts';
import type { FamilyCardView, FamilyMember } from '../view';

const SLOT = 74;
const ROW = 80;
const PAD = 8;

interface Placed extends FamilyMember {
  x: number;
  y: number;
}

function FamilyCard({ card }: { card: FamilyCardView }) {
  const { openPerson } = useContext(JournalContext);
  const { rows } = card;
  const placed: Placed[] = rows.flatMap((row, r) => row.members.map((m, i) => ({ ...m, x: PAD + i * SLOT, y: r * ROW })));
  const longest = Math.max(3, ...rows.map((row) => row.members.length + (row.unknown > 0 ? 1 : 0)));
  const width = longest * SLOT + 16;
  const height = rows.length * ROW;
  const paint = useCallback(
    (ctx: CanvasRenderingContext2D) => {
      const at = new Map(placed.map((p) => [p.id, p]));
      for (const p of placed) {
        const parents = p.parents.map((id) => at.get(id)).filter((q) => q !== undefined);
        ctx.setLineDash([]);
        ctx.lineWidth = 3;
        ctx.strokeStyle = '#8a6a4a';
        let above = parents;
        if (above.length === 0) {
          above = p.grandparents.map((id) => at.get(id)).filter((q) => q !== undefined);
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
        const q = p.spouse === null ? undefined : at.get(p.spouse);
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
    [placed],
  );
  return (
    <div className="card family">
      <div className="card-title">{card.title}</div>
      <div className="card-sub">{T.knownOf(card.known, card.size)}</div>
      <div className="tree" style={{ width, height }}>
        <LazyCanvas width={width} height={height} paint={paint} />
        {placed.map((p) => (
          <div key={p.id} className="member" style={{ left: p.x, top: p.y }}>
            <Avatar id={p.id} onTap={openPerson} />
            <span className="kin">{p.label}</span>
          </div>
        ))}
        {rows.map(({ unknown: n }, r) =>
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

export function FamilyTab({ cards }: { cards: readonly FamilyCardView[] }) {
  if (cards.length === 0) return <p className="empty">{T.emptyFamily}</p>;
  return (
    <div className="families">
      {cards.map((card) => (
        <FamilyCard key={card.unit} card={card} />
      ))}
    </div>
  );
}

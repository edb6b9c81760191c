// Who is linked to whom: the closed circles with their doors and depths,
// and the map of known pairs in connected groups, with a legend.

import { useCallback, useContext, useState } from 'react';
import { circleDefs, type Sim } from '../../world';
import { Avatar } from '../Avatar';
import { LazyCanvas } from '../canvas/LazyCanvas';
import { JournalContext } from '../journalContext';
import { knownLinks, linkGroups, linkStyle, type Link } from '../journalModel';
import { journalTexts as T } from '../texts';

const SHORT_NAMES = ['Hụi', 'Đất', 'Chim', 'Nhậu', 'Spa', 'Phường', 'Gà', 'Chùa', 'Xe', 'Quê', 'Lính', 'Tiền'];
const PER_ROW = 5;
const GAP_X = 92;
const GAP_Y = 118;
const SHOWN_PER_DEPTH = 7;
const LABEL_AT = 0.65;
const LEGEND = ['vợ chồng', 'ruột', 'lén', 'nợ', 'giới thiệu', 'khác'];

interface CircleView {
  id: string;
  name: string;
  people: number[];
  letIn: number[];
  seen: number[];
  anchors: number[];
  depth: number;
  discovered: boolean;
}

function circleView(sim: Sim, index: number): CircleView {
  const def = circleDefs[index];
  const people = sim.circles.people.filter((r) => sim.circles.meta[r.id]?.circle === def.id).map((r) => r.id);
  const open = sim.social.open ?? {};
  const seenMap = sim.social.seen ?? {};
  const letIn = people.filter((id) => open[id] !== undefined);
  const seen = people.filter((id) => open[id] === undefined && seenMap[id] !== undefined);
  const anchors = (sim.circles.anchors[def.id] ?? []).filter((id) => sim.soc.tier(id) >= 1);
  return { id: def.id, name: def.name, people, letIn, seen, anchors, depth: sim.circleDepth(def.id), discovered: letIn.length + seen.length + anchors.length > 0 };
}

function CircleCard({ view, index, onClose }: { view: CircleView; index: number; onClose(): void }) {
  const { sim, openPerson } = useContext(JournalContext);
  const depthOf = (id: number) => sim.circles.meta[id]?.depth ?? 0;
  const next = [...view.seen, ...view.people.filter((id) => !view.letIn.includes(id) && !view.seen.includes(id))].find(
    (id) => depthOf(id) === view.depth + 1,
  );
  const footer = !view.discovered ? `${circleDefs[index].rumor}…` : view.depth >= 5 ? T.top : next !== undefined ? (sim.circleStatus(next)?.need ?? '') : '';
  return (
    <div className="shade" onClick={onClose}>
      <div className="popup circle-card" onClick={(e) => e.stopPropagation()}>
        <button type="button" className="close" aria-label={T.close} onClick={onClose}>
          ✕
        </button>
        <h3>{view.discovered ? view.name : T.unknownCircle}</h3>
        {view.discovered && (
          <>
            <div className="depth-row">
              <span>{T.door}</span>
              {view.anchors.map((id) => (
                <Avatar key={id} id={id} onTap={openPerson} ring="#d9822b" />
              ))}
            </div>
            {[1, 2, 3, 4, 5].map((d) => {
              const row = [...view.letIn, ...view.seen].filter((id) => depthOf(id) === d);
              const all = view.people.filter((id) => depthOf(id) === d).length;
              return (
                <div key={d} className="depth-row">
                  <span>{T.depthRow(d)}</span>
                  {row.slice(0, SHOWN_PER_DEPTH).map((id) => (
                    <Avatar key={id} id={id} onTap={openPerson} />
                  ))}
                  {all > Math.min(row.length, SHOWN_PER_DEPTH) && <span className="more">{T.more(all - Math.min(row.length, SHOWN_PER_DEPTH))}</span>}
                </div>
              );
            })}
          </>
        )}
        <p className="muted">{footer}</p>
      </div>
    </div>
  );
}

function Circles() {
  const { sim } = useContext(JournalContext);
  const [shown, setShown] = useState<number | null>(null);
  const views = circleDefs.map((_def, i) => circleView(sim, i));
  return (
    <div className="card">
      <div className="card-title">{T.circles}</div>
      <div className="circles">
        {views.map((view, i) => {
          const best = [...view.letIn].sort((a, b) => (sim.circles.meta[b]?.depth ?? 0) - (sim.circles.meta[a]?.depth ?? 0))[0] ?? view.seen[0];
          const ring = view.letIn.length > 0 ? '#c9962a' : view.discovered ? '#b8a888' : '#e3d9c6';
          return (
            <button key={view.id} type="button" className="circle" data-circle={view.id} onClick={() => setShown(i)}>
              {best !== undefined ? <Avatar id={best} caption={false} ring={ring} /> : <span className="blank" style={{ borderColor: ring }} />}
              <span className="name">{view.discovered ? SHORT_NAMES[i] : T.unknownCircle}</span>
              <span className="depth">
                {[1, 2, 3, 4, 5].map((d) => (
                  <i key={d} className={d <= view.depth ? 'on' : ''} />
                ))}
              </span>
              <span className="count">{T.letIn(view.letIn.length, view.people.length)}</span>
            </button>
          );
        })}
      </div>
      {shown !== null && <CircleCard view={views[shown]} index={shown} onClose={() => setShown(null)} />}
    </div>
  );
}

function GroupCard({ ids, links }: { ids: number[]; links: Link[] }) {
  const { openPerson } = useContext(JournalContext);
  const inGroup = new Set(ids);
  const mine = links.filter((l) => inGroup.has(l.a) && inGroup.has(l.b));
  const degree = (id: number) => mine.filter((l) => l.a === id || l.b === id).length;
  const root = [...ids].sort((a, b) => degree(b) - degree(a) || a - b)[0];
  const layer = new Map<number, number>([[root, 0]]);
  const order = [root];
  for (let i = 0; i < order.length; i++) {
    const id = order[i];
    const near = mine.flatMap((l) => (l.a === id ? [l.b] : l.b === id ? [l.a] : [])).sort((a, b) => a - b);
    for (const n of near) if (!layer.has(n)) {
      layer.set(n, layer.get(id)! + 1);
      order.push(n);
    }
  }
  const pos = new Map<number, { x: number; y: number }>();
  let y = 0;
  for (let d = 0; d <= Math.max(...layer.values()); d++) {
    const row = order.filter((id) => layer.get(id) === d);
    for (let i = 0; i < row.length; i += PER_ROW) {
      row.slice(i, i + PER_ROW).forEach((id, k) => pos.set(id, { x: 10 + k * GAP_X, y }));
      y += GAP_Y;
    }
  }
  const width = Math.min(PER_ROW, ids.length) * GAP_X + 20;
  const height = y;
  const paint = useCallback(
    (ctx: CanvasRenderingContext2D) => {
      ctx.font = '600 11px Mali, sans-serif';
      ctx.textAlign = 'center';
      for (const link of mine) {
        const p = pos.get(link.a)!;
        const q = pos.get(link.b)!;
        const style = linkStyle(link.label);
        ctx.strokeStyle = style.colour;
        ctx.setLineDash(style.dash);
        ctx.lineWidth = 2.5;
        ctx.beginPath();
        ctx.moveTo(p.x + 30, p.y + 30);
        ctx.lineTo(q.x + 30, q.y + 30);
        ctx.stroke();
        if (link.label !== 'giới thiệu') {
          // A pill two thirds of the way to the lower end, so labels of links from one person stay apart.
          const [top, low] = p.y <= q.y ? [p, q] : [q, p];
          const mx = top.x + (low.x - top.x) * LABEL_AT + 30;
          const my = top.y + (low.y - top.y) * LABEL_AT + 30;
          const w = ctx.measureText(link.label).width + 8;
          ctx.setLineDash([]);
          ctx.fillStyle = '#fffdf6';
          ctx.fillRect(mx - w / 2, my - 8, w, 15);
          ctx.fillStyle = style.colour;
          ctx.fillText(link.label, mx, my + 4);
        }
      }
    },
    [mine, pos],
  );
  return (
    <div className="card">
      <div className="card-title">{ids.length === 2 ? T.oneLink : T.cluster(ids.length)}</div>
      <div className="card-sub">{T.people(ids.length)}</div>
      <div className="tree" style={{ width, height }}>
        <LazyCanvas width={width} height={height} paint={paint} />
        {[...pos].map(([id, p]) => (
          <div key={id} className="member" style={{ left: p.x, top: p.y }}>
            <Avatar id={id} onTap={openPerson} />
          </div>
        ))}
      </div>
    </div>
  );
}

export function LinksTab() {
  const { sim } = useContext(JournalContext);
  const links = knownLinks(sim).filter((l) => sim.resident(l.a) && sim.resident(l.b));
  const groups = linkGroups(links);
  return (
    <div className="links">
      <Circles />
      {groups.length === 0 && <p className="empty">{T.emptyLinks}</p>}
      {groups.map((ids) => (
        <GroupCard key={ids[0]} ids={ids} links={links} />
      ))}
      <div className="legend">
        {T.legend.map((text, i) => (
          <span key={text} style={{ color: linkStyle(LEGEND[i]).colour }}>
            {`— ${text}`}
          </span>
        ))}
      </div>
    </div>
  );
}

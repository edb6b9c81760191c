// Who is linked to whom: the closed circles with their doors and depths,
// and the map of known pairs in connected groups (elbows along the layers,
// faint curves across them), with a legend.

import { useCallback, useContext, useState } from 'react';
import { Avatar } from '../Avatar';
import { LazyCanvas } from '../canvas/LazyCanvas';
import { paintLink, type LinkShape } from '../canvas/paintLink';
import { JournalContext } from '../journalContext';
import { layerGroup, linkGroups, linkStyle } from '../journalModel';
import { journalTexts as T } from '../texts';
import type { CircleView, KinLink, LinksView } from '../view';

const SHORT_NAMES = ['Hụi', 'Đất', 'Chim', 'Nhậu', 'Spa', 'Phường', 'Gà', 'Chùa', 'Xe', 'Quê', 'Lính', 'Tiền'];
const SHOWN_PER_DEPTH = 7;
const LEGEND = ['vợ chồng', 'ruột', 'lén', 'nợ', 'giới thiệu', 'khác'];

function CircleCard({ view, onClose }: { view: CircleView; onClose(): void }) {
  const { openPerson } = useContext(JournalContext);
  const footer = !view.discovered ? `${view.rumor}…` : view.depth >= 5 ? T.top : view.nextNeed;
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
            {view.rows.map(({ ids: row, all }, i) => {
              const d = i + 1;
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

function Circles({ views }: { views: readonly CircleView[] }) {
  const [shown, setShown] = useState<number | null>(null);
  return (
    <div className="card">
      <div className="card-title">{T.circles}</div>
      <div className="circles">
        {views.map((view, i) => {
          const { best } = view;
          const ring = view.letIn > 0 ? '#c9962a' : view.discovered ? '#b8a888' : '#e3d9c6';
          return (
            <button key={view.id} type="button" className="circle" data-circle={view.id} onClick={() => setShown(i)}>
              {best !== undefined ? <Avatar id={best} caption={false} ring={ring} /> : <span className="blank" style={{ borderColor: ring }} />}
              <span className="name">{view.discovered ? SHORT_NAMES[i] : T.unknownCircle}</span>
              <span className="depth">
                {[1, 2, 3, 4, 5].map((d) => (
                  <i key={d} className={d <= view.depth ? 'on' : ''} />
                ))}
              </span>
              <span className="count">{T.letIn(view.letIn, view.people)}</span>
            </button>
          );
        })}
      </div>
      {shown !== null && <CircleCard view={views[shown]} onClose={() => setShown(null)} />}
    </div>
  );
}

/** Where a member's avatar sits in the card, and where its head's middle and its caption's foot are. */
const HEAD_X = 32;
const HEAD_Y = 26;
const FOOT_Y = 78;
/** How far a crossing link's curve bends away from the straight line, as a part of its length, and at least (px, at its middle). */
const BEND = 0.22;
const BEND_MIN = 38;
/** Pixels between the crossing lines of one member's links down. */
const TURN_GAP = 6;

/**
 * A link along the layering: down from the upper one's caption, across, and
 * down to the lower one's head; `shift` moves the crossing line up or down
 * so the lines of one member's several links stay apart.
 */
function elbow(upper: { x: number; y: number }, lower: { x: number; y: number }, shift: number): LinkShape {
  const turn = (upper.y + FOOT_Y + lower.y) / 2 + shift;
  const path = [
    { x: upper.x + HEAD_X, y: upper.y + FOOT_Y },
    { x: upper.x + HEAD_X, y: turn },
    { x: lower.x + HEAD_X, y: turn },
    { x: lower.x + HEAD_X, y: lower.y },
  ];
  return { path, labelAt: { x: lower.x + HEAD_X, y: turn } };
}

/**
 * A link across the layering: a faint curve between the two heads, bent
 * upward far enough that its label clears the heads of one row.
 */
function crossing(p: { x: number; y: number }, q: { x: number; y: number }): LinkShape {
  const a = { x: p.x + HEAD_X, y: p.y + HEAD_Y };
  const b = { x: q.x + HEAD_X, y: q.y + HEAD_Y };
  const length = Math.hypot(b.x - a.x, b.y - a.y);
  const up = b.x >= a.x ? 1 : -1;
  const [nx, ny] = [(up * (b.y - a.y)) / length, (up * (a.x - b.x)) / length];
  // The curve's middle lies half way between the straight line's middle and the bend point.
  const lift = 2 * Math.max(BEND * length, BEND_MIN);
  const mid = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  const bend = { x: mid.x + nx * lift, y: mid.y + ny * lift };
  return { path: [a, b], bend, faint: true, labelAt: { x: (mid.x + bend.x) / 2, y: (mid.y + bend.y) / 2 } };
}

function GroupCard({ ids, links }: { ids: number[]; links: readonly KinLink[] }) {
  const { openPerson } = useContext(JournalContext);
  const inGroup = new Set(ids);
  const mine = links.filter((l) => inGroup.has(l.a) && inGroup.has(l.b));
  const { pos, parent, width, height } = layerGroup(ids, mine);
  const paint = useCallback(
    (ctx: CanvasRenderingContext2D) => {
      for (const link of mine) {
        const p = pos.get(link.a)!;
        const q = pos.get(link.b)!;
        const [up, down] = parent.get(link.b) === link.a ? [link.a, link.b] : parent.get(link.a) === link.b ? [link.b, link.a] : [null, null];
        if (up === null || down === null) {
          paintLink(ctx, link.label, crossing(p, q), HEAD_Y);
          continue;
        }
        const brood = [...parent].filter(([, from]) => from === up).map(([child]) => child);
        const shape = elbow(pos.get(up)!, pos.get(down)!, (brood.indexOf(down) - (brood.length - 1) / 2) * TURN_GAP);
        // An introduction's arrow points at the one introduced, wherever the layering put them.
        const path = link.b === up ? [...shape.path].reverse() : shape.path;
        paintLink(ctx, link.label, { ...shape, path, text: link.terms[up === link.a ? 0 : 1] ?? link.label });
      }
    },
    [mine, pos, parent],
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

export function LinksTab({ links: view }: { links: LinksView }) {
  const { links } = view;
  const groups = linkGroups(links);
  return (
    <div className="links">
      <Circles views={view.circles} />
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

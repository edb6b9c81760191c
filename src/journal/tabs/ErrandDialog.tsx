// Sending a worker to treat or visit many acquaintances at once, and the
// errand's progress while it runs.

import { useContext, useEffect, useState } from 'react';
import type { BulkPlan, BulkProgress, ErrandKind } from '../../world';
import { JournalContext } from '../journalContext';
import { journalTexts as T } from '../texts';

const REFRESH_MS = 500;
const BUBBLE_MS = 2600;

/** The errand under way; while the page is up it looks at the world's clock twice a second. */
export function ErrandProgress({ progress: p }: { progress: BulkProgress | null }) {
  const { actions } = useContext(JournalContext);
  useEffect(() => {
    const timer = setInterval(actions.poll, REFRESH_MS);
    return () => clearInterval(timer);
  }, [actions]);
  if (!p) return null;
  const activity = p.kind === 'treat' ? T.treatActivity : T.familyActivity;
  const state = p.phase === 'go' ? T.errandGo : p.phase === 'back' ? T.errandBack : T.errandDoing(activity, p.done, p.total);
  return (
    <div className="progress">
      <span>{`${p.worker} · ${state} · ${T.minutesLeft(p.minutesLeft)}`}</span>
      <span className="meter">
        <span style={{ width: `${p.total > 0 ? (100 * p.done) / p.total : 0}%` }} />
      </span>
    </div>
  );
}

export function ErrandDialog({ kind, plan, onClose }: { kind: ErrandKind; plan: BulkPlan; onClose(): void }) {
  const { actions } = useContext(JournalContext);
  const [bubble, setBubble] = useState<string | null>(null);
  const rows: Array<[string, string]> = [
    [T.errandRows.people, T.errandPeople(plan.ids.length)],
    [T.errandRows.cost, T.errandCost(plan.cost)],
    [T.errandRows.hours, T.errandHours(plan.hours)],
    [T.errandRows.worker, plan.worker ?? T.noWorker],
    [T.errandRows.effect, T.errandEffect],
    [T.errandRows.left, T.errandLeft(plan.usesLeft)],
  ];
  const start = () => {
    if (actions.startErrand(kind)) return;
    const worker = plan.worker ?? '';
    setBubble(kind === 'treat' ? T.treatBubble(worker, plan.ids.length) : T.familyBubble(worker, plan.ids.length));
    // Closing draws the page again, with the errand under way.
    setTimeout(onClose, BUBBLE_MS);
  };
  if (bubble) return <div className="bubble">{bubble}</div>;
  return (
    <div className="shade" onClick={onClose}>
      <div className="popup errand" onClick={(e) => e.stopPropagation()}>
        <h3>{kind === 'treat' ? T.treatAll : T.askAll}</h3>
        <table>
          <tbody>
            {rows.map(([k, v]) => (
              <tr key={k}>
                <td>{k}</td>
                <td>{v}</td>
              </tr>
            ))}
          </tbody>
        </table>
        <p className="note">{T.errandNote}</p>
        {plan.error && <p className="error">{plan.error}</p>}
        <div className="row">
          <button type="button" className="action" disabled={plan.error !== null} onClick={start}>
            {T.start}
          </button>
          <button type="button" className="action plain" onClick={onClose}>
            {T.cancel}
          </button>
        </div>
      </div>
    </div>
  );
}

// The achievements by group with their perks, progress and favours.

import { useContext, useState } from 'react';
import { achievements, type Achievement } from '../../world';
import { JournalContext } from '../journalContext';
import { journalTexts as T } from '../texts';

const GROUPS = ['chuyện', 'xóm', 'vòng trong', 'phố', 'làm ăn'] as const;

function Entry({ a }: { a: Achievement }) {
  const { sim, host } = useContext(JournalContext);
  const [open, setOpen] = useState(false);
  const [refusal, setRefusal] = useState<string | null>(null);
  const got = sim.perk(a.id);
  const hidden = !got && a.secret !== undefined;
  const icon = got ? (a.bad ? '⚠️' : '⭐') : hidden ? '❔' : '🔒';
  let perkLine = '';
  if (got && a.perk) perkLine = a.bad ? a.perk : sim.perkValue(a.id) || a.perk;
  else if (!got && a.perk && !a.bad) perkLine = T.opens(a.perk);
  let progress: [number, number] | null = null;
  if (!got && a.progress) {
    try {
      progress = a.progress(sim);
    } catch {
      progress = null;
    }
  }
  const wait = got && a.action ? sim.perkWait(a.id) : 0;
  const label = refusal ?? (wait === Infinity ? T.inUse : wait > 0 ? T.waitDays(wait) : (a.action?.label ?? ''));
  const ask = () => {
    const answer = sim.usePerk(a.id);
    if (answer) setRefusal(answer);
    else host.leave();
  };
  return (
    <div className={got ? 'entry got' : 'entry'} data-id={a.id} onClick={() => setOpen((o) => !o)}>
      <div className="entry-title">
        <span>{icon}</span> {hidden ? T.hidden : a.title}
      </div>
      {perkLine && <div className={a.bad ? 'perk bad' : 'perk'}>{perkLine}</div>}
      {progress && (
        <span className="meter">
          <span style={{ width: `${Math.min(100, (100 * progress[0]) / progress[1])}%` }} />
        </span>
      )}
      {open && <div className="how">{hidden ? a.secret : a.how}</div>}
      {got && a.action && (
        <button
          type="button"
          className="action favour"
          disabled={wait > 0 && refusal === null}
          onClick={(e) => {
            e.stopPropagation();
            ask();
          }}
        >
          {label}
        </button>
      )}
    </div>
  );
}

export function AchievementsTab() {
  const { sim } = useContext(JournalContext);
  const got = achievements.filter((a) => sim.perk(a.id)).length;
  return (
    <div className="achievements">
      <p className="lead">{T.achieved(got, achievements.length)}</p>
      {GROUPS.map((group) => (
        <section key={group}>
          <h3>{T.groups[group]}</h3>
          <div className="two">
            {achievements
              .filter((a) => a.group === group)
              .map((a) => (
                <Entry key={a.id} a={a} />
              ))}
          </div>
        </section>
      ))}
    </div>
  );
}

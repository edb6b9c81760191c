// The achievements by group with their perks, progress and favours.

import { useContext, useState } from 'react';
import { JournalContext } from '../journalContext';
import { journalTexts as T } from '../texts';
import type { AchievementView } from '../view';

const GROUPS = ['chuyện', 'xóm', 'vòng trong', 'phố', 'làm ăn'] as const;

function Entry({ entry }: { entry: AchievementView }) {
  const { actions, host } = useContext(JournalContext);
  const [open, setOpen] = useState(false);
  const [refusal, setRefusal] = useState<string | null>(null);
  const { def: a, got, progress, wait } = entry;
  const hidden = !got && a.secret !== undefined;
  const icon = got ? (a.bad ? '⚠️' : '⭐') : hidden ? '❔' : '🔒';
  let perkLine = '';
  if (got && a.perk) perkLine = a.bad ? a.perk : entry.perkValue || a.perk;
  else if (!got && a.perk && !a.bad) perkLine = T.opens(a.perk);
  const label = refusal ?? (wait === Infinity ? T.inUse : wait > 0 ? T.waitDays(wait) : (a.action?.label ?? ''));
  const ask = () => {
    const answer = actions.usePerk(a.id);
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

export function AchievementsTab({ list }: { list: readonly AchievementView[] }) {
  const got = list.filter((entry) => entry.got).length;
  return (
    <div className="achievements">
      <p className="lead">{T.achieved(got, list.length)}</p>
      {GROUPS.map((group) => (
        <section key={group}>
          <h3>{T.groups[group]}</h3>
          <div className="two">
            {list
              .filter((entry) => entry.def.group === group)
              .map((entry) => (
                <Entry key={entry.def.id} entry={entry} />
              ))}
          </div>
        </section>
      ))}
    </div>
  );
}

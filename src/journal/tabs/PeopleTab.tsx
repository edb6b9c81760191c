// The acquaintances: the errand buttons and progress, filters by tier, and a
// grid of tiles added 40 at a time as the list scrolls.

import { useContext, useEffect, useRef, useState } from 'react';
import { relationshipTiers } from '../../world';
import type { ErrandKind } from '../../world';
import { Avatar } from '../Avatar';
import { JournalContext } from '../journalContext';
import { orderedPeople } from '../journalModel';
import { journalTexts as T } from '../texts';
import { ErrandDialog, ErrandProgress } from './ErrandDialog';

const PAGE = 40;

export function PeopleTab() {
  const shared = useContext(JournalContext);
  const { sim, known, openPerson } = shared;
  const [tier, setTier] = useState<number | null>(null);
  const [shown, setShown] = useState(PAGE);
  const [errand, setErrand] = useState<ErrandKind | null>(null);
  const end = useRef<HTMLDivElement>(null);
  const people = orderedPeople(sim, known);
  const list = tier === null ? people : people.filter((id) => sim.soc.tier(id) === tier);
  useEffect(() => {
    const mark = end.current;
    if (!mark) return undefined;
    if (typeof IntersectionObserver === 'undefined') {
      setShown(list.length);
      return undefined;
    }
    const watch = new IntersectionObserver(([entry]) => entry.isIntersecting && setShown((n) => n + PAGE));
    watch.observe(mark);
    return () => watch.disconnect();
  }, [list.length]);
  if (people.length === 0) return <p className="empty">{T.emptyPeople}</p>;
  const news = sim.journalNews.get('people')?.ids;
  const tiers = [6, 5, 4, 3, 2, 1, 0].filter((t) => people.some((id) => sim.soc.tier(id) === t));
  return (
    <div className="people">
      <div className="row">
        <button type="button" className="action" onClick={() => setErrand('treat')}>
          {T.treatAll}
        </button>
        <button type="button" className="action" onClick={() => setErrand('family')}>
          {T.askAll}
        </button>
      </div>
      <ErrandProgress />
      <div className="chips">
        <button type="button" className={tier === null ? 'chip on' : 'chip'} onClick={() => setTier(null)}>
          {T.all(people.length)}
        </button>
        {tiers.map((t) => (
          <button key={t} type="button" className={tier === t ? 'chip on' : 'chip'} onClick={() => setTier(t)}>
            {T.tierChip(t === 0 ? T.faceOnly : relationshipTiers[t].name, people.filter((id) => sim.soc.tier(id) === t).length)}
          </button>
        ))}
      </div>
      <div className="tiles">
        {list.slice(0, shown).map((id) => {
          const rel = sim.soc.get(id);
          const locked = sim.circleOf(id) !== null && sim.social.open?.[id] === undefined;
          return (
            <div key={id} className={sim.contactedToday(id).length > 0 ? 'tile today' : 'tile'} data-id={id} onClick={() => openPerson(id)}>
              {news?.has(id) && <span className="dot" />}
              <Avatar id={id} />
              <span className="meter">
                <span style={{ width: `${Math.min(100, rel?.t ?? 0)}%` }} />
              </span>
              <span className="job">{`${locked ? '🔒 ' : ''}${sim.jobOf(id)}`}</span>
            </div>
          );
        })}
      </div>
      <div ref={end} className="end" />
      {errand && <ErrandDialog kind={errand} onClose={() => setErrand(null)} />}
    </div>
  );
}

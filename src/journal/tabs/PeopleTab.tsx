// The acquaintances: the errand buttons and progress, filters by tier, and a
// grid of tiles added a page at a time as the list scrolls.

import { useContext, useEffect, useRef } from 'react';
import { relationshipTiers } from '../../world';
import { Avatar } from '../Avatar';
import { JournalContext } from '../journalContext';
import { journalTexts as T } from '../texts';
import { PEOPLE_PAGE, type PeopleView } from '../view';
import { ErrandDialog, ErrandProgress } from './ErrandDialog';

export function PeopleTab({ people: view }: { people: PeopleView }) {
  const { openPerson, openErrand, listPeople } = useContext(JournalContext);
  const end = useRef<HTMLDivElement>(null);
  const { listed } = view;
  useEffect(() => {
    const mark = end.current;
    if (!mark) return undefined;
    if (typeof IntersectionObserver === 'undefined') {
      listPeople((list) => ({ ...list, shown: listed }));
      return undefined;
    }
    const watch = new IntersectionObserver(([entry]) => entry.isIntersecting && listPeople((list) => ({ ...list, shown: list.shown + PEOPLE_PAGE })));
    watch.observe(mark);
    return () => watch.disconnect();
  }, [listed]);
  if (view.all === 0) return <p className="empty">{T.emptyPeople}</p>;
  const filter = (tier: number | null) => listPeople((list) => ({ ...list, tier }));
  return (
    <div className="people">
      <div className="row">
        <button type="button" className="action" onClick={() => openErrand('treat')}>
          {T.treatAll}
        </button>
        <button type="button" className="action" onClick={() => openErrand('family')}>
          {T.askAll}
        </button>
      </div>
      <ErrandProgress progress={view.progress} />
      <div className="chips">
        <button type="button" className={view.list.tier === null ? 'chip on' : 'chip'} onClick={() => filter(null)}>
          {T.all(view.all)}
        </button>
        {view.tiers.map(({ tier, count }) => (
          <button key={tier} type="button" className={view.list.tier === tier ? 'chip on' : 'chip'} onClick={() => filter(tier)}>
            {T.tierChip(tier === 0 ? T.faceOnly : relationshipTiers[tier].name, count)}
          </button>
        ))}
      </div>
      <div className="tiles">
        {view.tiles.map(({ id, score, locked, contacted, job, news }) => (
          <div key={id} className={contacted ? 'tile today' : 'tile'} data-id={id} onClick={() => openPerson(id)}>
            {news && <span className="dot" />}
            <Avatar id={id} />
            <span className="meter">
              <span style={{ width: `${Math.min(100, score)}%` }} />
            </span>
            <span className="job">{`${locked ? '🔒 ' : ''}${job}`}</span>
          </div>
        ))}
      </div>
      <div ref={end} className="end" />
      {view.errand && <ErrandDialog {...view.errand} onClose={() => openErrand(null)} />}
    </div>
  );
}

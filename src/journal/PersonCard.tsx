// A person's card: who they are, whom they are linked to, the contacts the
// player can make, the way into their circle, and where to find them.

import { useContext, useState } from 'react';
import { relationshipTiers, type ContactKind } from '../world';
import { Avatar } from './Avatar';
import { JournalContext } from './journalContext';
import { RING_MAX, relationRing } from './relationRing';
import { journalTexts as T } from './texts';
import type { PersonView } from './view';

const TOP_TIER = 6;
const CONTACTS: Array<[ContactKind, string]> = [
  ['invite', T.invite],
  ['treat', T.treat],
  ['family', T.family],
];

export function PersonCard({ card, onClose }: { card: PersonView; onClose(): void }) {
  const { actions, openPerson, host } = useContext(JournalContext);
  const [answer, setAnswer] = useState('');
  const [meetAnswer, setMeetAnswer] = useState('');
  const { id, tier, circle, contacted: done, doors, relations: links, unmet, storyDoor, streetX, notes } = card;
  const closed = circle !== null && !circle.open;
  const ring = relationRing(links.length);
  const contact = (kind: ContactKind) => {
    setAnswer(actions.contact(kind, id));
    actions.redraw();
  };
  const meet = () => {
    const { said, opened } = actions.meetCircle(id);
    if (opened) actions.redraw();
    else setMeetAnswer(said);
  };
  return (
    <div className="shade" onClick={onClose}>
      <div className="popup person" data-id={id} onClick={(e) => e.stopPropagation()}>
        <button type="button" className="close" aria-label={T.close} onClick={onClose}>
          ✕
        </button>
        <div className="head">
          <Avatar id={id} caption={false} />
          <div>
            <h3>{`${card.name} · ${card.address}`}</h3>
            <div className="stars">{tier > 0 ? '★'.repeat(tier) : '☆'} {tier === 0 ? T.faceOnly : relationshipTiers[tier].name}</div>
            <span className="meter">
              <span style={{ width: `${Math.min(100, card.score)}%` }} />
            </span>
          </div>
        </div>
        <p>{`${T.sex(card.female)}, ${T.age(card.age)} · ${card.job}`}</p>
        <p>{T.whereabouts(card.where, card.habit, card.traits)}</p>
        {doors.length > 0 && <p>{T.doors(doors.join(', '))}</p>}
        {card.deals.length > 0 && (
          <div className="chips">
            {card.deals.map(({ role, house }) => {
              const text = `${role === 'owner' ? T.owner : T.partner} · ${house}`;
              return (
                <span key={text} className="chip">
                  {text}
                </span>
              );
            })}
          </div>
        )}
        {links.length === 0 ? (
          <p className="muted">{T.noLinks}</p>
        ) : (
          <div className="relations" style={{ height: ring.height }}>
            <div className="ring-centre">
              <Avatar id={id} caption={false} />
            </div>
            {ring.places.map((place, i) => (
              <div key={links[i].id} className="relation" style={{ left: `calc(50% + ${place.x}px)`, top: `calc(50% + ${place.y}px)` }}>
                <Avatar id={links[i].id} onTap={openPerson} />
                <span className={links[i].own ? 'chip own' : 'chip'}>{links[i].label}</span>
              </div>
            ))}
          </div>
        )}
        {unmet > 0 && <p className="muted">{T.unmetKin(unmet)}</p>}
        {links.length > RING_MAX && <p className="muted">{T.otherLinks(links.length - RING_MAX)}</p>}
        {(!closed || storyDoor) && (
          <div className="row">
            {!closed &&
              CONTACTS.map(([kind, label]) => (
                <button key={kind} type="button" className="action" disabled={done.includes(kind)} onClick={() => contact(kind)}>
                  {done.includes(kind) ? `✓ ${label}` : label}
                </button>
              ))}
            {storyDoor && (
              <button
                type="button"
                className="action visit"
                onClick={() => {
                  onClose();
                  host.interior(storyDoor, actions.redraw);
                }}
              >
                {T.visitHome}
              </button>
            )}
          </div>
        )}
        {answer && <p className="answer">{answer}</p>}
        {tier < TOP_TIER && !closed && <p className="muted">{T.nextTier(relationshipTiers[tier + 1].name, card.nextPerk)}</p>}
        {circle && (
          <div className="circle">
            <p>{T.circleDepth(circle.circle, circle.depth)}</p>
            {circle.open ? (
              <p>{T.inside}</p>
            ) : (
              <>
                <p>{`🔒 ${circle.need}`}</p>
                <p>
                  {T.leads(card.leads.map((lead) => `${lead.ok ? '✓' : '·'} ${lead.name}`).join(', '))}
                  {circle.sponsors.some((s) => !s.known) && ` ${T.unknownLeads(circle.sponsors.filter((s) => !s.known).length)}`}
                </p>
                {circle.fee > 0 && (
                  <button type="button" className="action" onClick={meet}>
                    {meetAnswer || T.meet(circle.fee)}
                  </button>
                )}
              </>
            )}
          </div>
        )}
        {streetX !== null && (
          <button
            type="button"
            className="action"
            onClick={() => {
              actions.focusStreet(streetX);
              host.leave();
            }}
          >
            {T.findOnStreet}
          </button>
        )}
        {notes.length > 0 && (
          <div className="notes">
            <h4>{T.notes(notes.length)}</h4>
            <ul>
              {notes.map((note) => (
                <li key={note}>{note}</li>
              ))}
            </ul>
          </div>
        )}
      </div>
    </div>
  );
}

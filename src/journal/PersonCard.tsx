// A person's card: who they are, whom they are linked to, the contacts the
// player can make, the way into their circle, and where to find them.

import { useContext, useState } from 'react';
import { callName } from '../content';
import { relationshipTiers, type ContactKind } from '../world';
import { Avatar } from './Avatar';
import { JournalContext } from './journalContext';
import { ageOf, knownLinks, storyDoorOf } from './journalModel';
import { RING_MAX, relationRing } from './relationRing';
import { journalTexts as T } from './texts';

const TOP_TIER = 6;
const CONTACTS: Array<[ContactKind, string]> = [
  ['invite', T.invite],
  ['treat', T.treat],
  ['family', T.family],
];

interface Relation {
  id: number;
  label: string;
  /** The label is the person's own word for them (a family member). */
  own: boolean;
}

function relationsOf(sim: import('../world').Sim, id: number, known: ReadonlySet<number>): { rel: Relation[]; unmet: number } {
  const rel = new Map<number, Omit<Relation, 'id'>>();
  const family = sim.familyOf(id).filter((r) => r.id !== id);
  for (const member of family) {
    if (!known.has(member.id)) continue;
    const term = sim.kin.term(id, member.id);
    rel.set(member.id, { label: term ?? sim.kin.pair(id, member.id) ?? '', own: term !== null });
  }
  for (const link of knownLinks(sim)) {
    if (link.a === id) rel.set(link.b, { label: link.label, own: false });
    else if (link.b === id) rel.set(link.a, { label: link.label, own: false });
  }
  const meta = sim.circleOf(id);
  if (meta && sim.social.open?.[id] === undefined) {
    for (const sponsor of meta.sponsors) if (known.has(sponsor) && !rel.has(sponsor)) rel.set(sponsor, { label: T.canLead, own: false });
  }
  return { rel: [...rel].map(([rid, r]) => ({ id: rid, ...r })), unmet: family.filter((m) => !known.has(m.id)).length };
}

export function PersonCard({ id, onClose }: { id: number; onClose(): void }) {
  const { sim, known, openPerson, host, redraw } = useContext(JournalContext);
  const [answer, setAnswer] = useState('');
  const [meetAnswer, setMeetAnswer] = useState('');
  const r = sim.resident(id);
  if (!r) return null;
  const tier = sim.soc.tier(id);
  const rel = sim.soc.get(id);
  const circle = sim.circleStatus(id);
  const closed = circle !== null && !circle.open;
  const done = sim.contactedToday(id);
  const doors = sim.anchorOf(id);
  const { rel: links, unmet } = relationsOf(sim, id, known);
  const ring = relationRing(links.length);
  const where = sim.whereIs(id);
  const storyDoor = storyDoorOf(sim, id);
  const onStreet = sim.people.find((p) => p.rid === id && p.state !== 'gone');
  const dealRoles = sim
    .dealTargets()
    .flatMap((t) => sim.dealPeople(t).filter((p) => p.rid === id).map((p) => `${p.role === 'owner' ? T.owner : T.partner} · ${sim.houseNoOfSlot(t.slot)}`));
  const contact = (kind: ContactKind) => {
    setAnswer(sim.contact(kind, id));
    redraw();
  };
  const meet = () => {
    const said = sim.circleMeet(id);
    if (sim.social.open?.[id] !== undefined) redraw();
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
            <h3>{`${callName(r)} · ${sim.addressOf(id)}`}</h3>
            <div className="stars">{tier > 0 ? '★'.repeat(tier) : '☆'} {tier === 0 ? T.faceOnly : relationshipTiers[tier].name}</div>
            <span className="meter">
              <span style={{ width: `${Math.min(100, rel?.t ?? 0)}%` }} />
            </span>
          </div>
        </div>
        <p>{`${T.sex(r.female)}, ${T.age(ageOf(id, r.age))} · ${sim.jobOf(id)}`}</p>
        <p>{T.whereabouts(where.text, sim.habitOf(id), sim.traitsOf(id))}</p>
        {doors.length > 0 && <p>{T.doors(doors.join(', '))}</p>}
        {dealRoles.length > 0 && (
          <div className="chips">
            {dealRoles.map((role) => (
              <span key={role} className="chip">
                {role}
              </span>
            ))}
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
                  host.interior(storyDoor, redraw);
                }}
              >
                {T.visitHome}
              </button>
            )}
          </div>
        )}
        {answer && <p className="answer">{answer}</p>}
        {tier < TOP_TIER && !closed && <p className="muted">{T.nextTier(relationshipTiers[tier + 1].name, sim.tierPerk(tier + 1))}</p>}
        {circle && (
          <div className="circle">
            <p>{T.circleDepth(circle.circle, circle.depth)}</p>
            {circle.open ? (
              <p>{T.inside}</p>
            ) : (
              <>
                <p>{`🔒 ${circle.need}`}</p>
                <p>
                  {T.leads(
                    circle.sponsors
                      .filter((s) => s.known)
                      .map((s) => `${s.ok ? '✓' : '·'} ${callName(sim.resident(s.rid)!)}`)
                      .join(', '),
                  )}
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
        {onStreet && (
          <button
            type="button"
            className="action"
            onClick={() => {
              sim.focusReq = onStreet.x;
              host.leave();
            }}
          >
            {T.findOnStreet}
          </button>
        )}
        {(rel?.notes?.length ?? 0) > 0 && (
          <div className="notes">
            <h4>{T.notes(rel!.notes!.length)}</h4>
            <ul>
              {rel!.notes!.map((note) => (
                <li key={note}>{note}</li>
              ))}
            </ul>
          </div>
        )}
      </div>
    </div>
  );
}

// The stories in progress: what knowing people brought in, the deals that
// still need people, the secrets with clues, the stories' notes, and the
// talk heard on the street.

import { useContext, useState, type ReactNode } from 'react';
import { callName } from '../../content';
import { relationshipTiers, type Sim } from '../../world';
import { dealSize } from '../../world/social/propertyDeals/dealTable';
import { JournalContext } from '../journalContext';
import { fxLabels, journalTexts as T } from '../texts';

const PALETTE = ['#c0508a', '#3f7fb5', '#4e8b46', '#d9822b', '#6b5aa8', '#9a6a1f', '#5a8a7a', '#d9544d', '#3f6a3a', '#8a6a4a'];
const HEARD_SHOWN = 8;
const DOTS_MAX = 6;
const group = (n: number) => Math.round(n).toLocaleString('vi-VN');

interface StoryEntry {
  key: string;
  title: string;
  dots: string;
  details: ReactNode[];
  open?: boolean;
}

function moneyLines(sim: Sim): ReactNode[] {
  const lines: ReactNode[] = [];
  const today = sim.socialTotal();
  const yesterday = sim.lastDay && sim.lastDay.day !== sim.today.day ? sim.socialTotal(sim.lastDay) : 0;
  if (today > 0 || yesterday > 0) {
    lines.push(
      <span key="social">
        {T.socialToday}
        <b>{`+${group(today)}k`}</b>
        {yesterday > 0 ? T.socialYesterday(group(yesterday)) : ''}
      </span>,
    );
  }
  if (sim.rentShare > 0) {
    lines.push(
      <span key="rent">
        {T.rentShare}
        <b>{`+${group(sim.rentShare)}k`}</b>
        {T.perMorning}
      </span>,
    );
  }
  if (sim.loans.length > 0) lines.push(<span key="loans">{T.loans(sim.loans.length, group(sim.loans.reduce((s, l) => s + l.amount, 0)))}</span>);
  for (const [kind, label] of Object.entries(fxLabels)) {
    const fx = sim.offers.fx[kind];
    if (fx && sim.day <= fx.until) lines.push(<span key={kind}>{T.fxLeft(label, fx.until - sim.day + 1)}</span>);
  }
  if (sim.planRaidQuiet >= sim.day) lines.push(<span key="raid">{T.noRaidTill(sim.planRaidQuiet)}</span>);
  return lines;
}

function dealEntries(sim: Sim): StoryEntry[] {
  return sim.dealTargets().flatMap((target) => {
    const gate = sim.dealGate(target);
    if (!gate.need || gate.ready) return [];
    const leads = sim.dealLeads(target);
    const details = gate.people.map((p) => {
      const r = sim.resident(p.rid);
      const name = r && (p.clue >= 2 || sim.soc.tier(p.rid) >= 1) ? callName(r) : T.unknownName;
      const met = p.tier >= p.need ? '✓' : T.needTier(relationshipTiers[p.need].name);
      const via = (leads.get(p.rid) ?? []).filter((l) => sim.soc.tier(l.rid) >= 1).map((l) => callName(sim.resident(l.rid)!));
      return <span key={p.rid}>{`${p.role === 'owner' ? T.owner : T.partner}: ${name} ${met}${via.length > 0 ? ` · ${T.via(via.join(', '))}` : ''}`}</span>;
    });
    if (gate.note) details.push(<span key="note">{gate.note}</span>);
    return [
      {
        key: `deal:${target.kind}:${target.slot}`,
        title: T.dealTitle(sim.houseNoOfSlot(target.slot), T.dealSizes[dealSize(target)]),
        dots: gate.people.map((p) => (p.tier >= p.need ? '●' : '○')).join(''),
        details,
      },
    ];
  });
}

function secretEntries(sim: Sim): StoryEntry[] {
  const defs = sim.allSecretsCache ?? [];
  return defs.flatMap((def) => {
    const progress = sim.secrets[def.id];
    if (!progress || progress.found.length === 0) return [];
    const revealed = progress.revealed !== undefined;
    const notes = def.clues.filter((c) => progress.found.includes(c.id)).map((c) => <span key={c.id}>{c.note}</span>);
    if (revealed) notes.push(<span key="done">{progress.done ? (def.actions.find((a) => a.id === progress.done)?.label ?? '') : T.undecided}</span>);
    return [
      {
        key: `secret:${def.id}`,
        title: revealed ? def.title : def.hint.replace(/…$/, ''),
        dots: def.clues.map((c) => (progress.found.includes(c.id) ? '●' : '○')).join(''),
        details: notes,
        open: revealed && !progress.done,
      },
    ];
  });
}

function storyEntries(sim: Sim): StoryEntry[] {
  return Object.entries(sim.story.notes).map(([id, notes]) => ({
    key: `story:${id}`,
    title: id,
    dots: '●'.repeat(Math.min(DOTS_MAX, notes.length)),
    details: notes.slice(-DOTS_MAX).map((note) => <span key={note}>{note}</span>),
  }));
}

function Entry({ entry, n }: { entry: StoryEntry; n: number }) {
  const [open, setOpen] = useState(entry.open ?? false);
  return (
    <div className="story" style={{ borderColor: PALETTE[n % PALETTE.length] }} onClick={() => setOpen((o) => !o)}>
      <div className="story-title">
        <span className="num" style={{ background: PALETTE[n % PALETTE.length] }}>
          {n + 1}
        </span>
        {entry.title} <span className="dots">{entry.dots}</span>
      </div>
      {open && <div className="details">{entry.details}</div>}
    </div>
  );
}

export function StoriesTab() {
  const { sim } = useContext(JournalContext);
  const money = moneyLines(sim);
  const quest = sim.activeQuest();
  const entries = [...dealEntries(sim), ...secretEntries(sim), ...storyEntries(sim)];
  const heard = sim.heard.slice(0, HEARD_SHOWN);
  return (
    <div className="stories">
      {money.length > 0 && <div className="money">{money}</div>}
      {quest && (
        <p className="quest">
          {T.quest(quest.def.title)}
          {quest.def.target > 1 ? ` (${Math.round((100 * quest.progress) / quest.def.target)}%)` : ''}
        </p>
      )}
      {entries.map((entry, i) => (
        <Entry key={entry.key} entry={entry} n={i} />
      ))}
      {entries.length === 0 && heard.length === 0 && <p className="empty">{T.emptyStories}</p>}
      {heard.length > 0 && (
        <div className="heard">
          <h4>{T.heard(sim.heard.length)}</h4>
          <ul>
            {heard.map((h, i) => (
              <li key={i}>{`${h.who}: ${h.text}`}</li>
            ))}
          </ul>
        </div>
      )}
    </div>
  );
}

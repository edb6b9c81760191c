// The stories in progress: what knowing people brought in, the deals that
// still need people, the secrets with clues, the stories' notes with their
// map, and the talk heard on the street.

import { useContext, useState, type ReactNode } from 'react';
import type { Sim } from '../../world';
import { JournalContext } from '../journalContext';
import { entryColour, storyEntries, type StoryEntry } from '../storyEntries';
import { fxLabels, journalTexts as T } from '../texts';
import { StoryMap } from './StoryMap';

const HEARD_SHOWN = 8;
const group = (n: number) => Math.round(n).toLocaleString('vi-VN');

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

function Entry({ entry, n }: { entry: StoryEntry; n: number }) {
  const [open, setOpen] = useState(entry.open);
  return (
    <div className="story" data-entry={n} style={{ borderColor: entryColour(n) }} onClick={() => setOpen((o) => !o)}>
      <div className="story-title">
        <span className="num" style={{ background: entryColour(n) }}>
          {n + 1}
        </span>
        {entry.title} <span className="dots">{entry.dots}</span>
      </div>
      {open && (
        <div className="details">
          {entry.details.map((text, i) => (
            <span key={i}>{text}</span>
          ))}
        </div>
      )}
    </div>
  );
}

export function StoriesTab() {
  const { sim } = useContext(JournalContext);
  const money = moneyLines(sim);
  const quest = sim.activeQuest();
  const entries = storyEntries(sim);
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
      <StoryMap entries={entries} />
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

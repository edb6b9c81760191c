// The stories in progress: what knowing people brought in, the deals that
// still need people, the secrets with clues, the stories' notes with their
// map, and the talk heard on the street.

import { useState, type ReactNode } from 'react';
import { fxLabels, journalTexts as T } from '../texts';
import type { StoriesView, StoryEntry } from '../view';
import { entryColour } from './entryColour';
import { StoryMap } from './StoryMap';

const group = (n: number) => Math.round(n).toLocaleString('vi-VN');

function moneyLines({ social, rentShare, loans, offers, noRaidTill }: StoriesView): ReactNode[] {
  const lines: ReactNode[] = [];
  if (social.today > 0 || social.yesterday > 0) {
    lines.push(
      <span key="social">
        {T.socialToday}
        <b>{`+${group(social.today)}k`}</b>
        {social.yesterday > 0 ? T.socialYesterday(group(social.yesterday)) : ''}
      </span>,
    );
  }
  if (rentShare > 0) {
    lines.push(
      <span key="rent">
        {T.rentShare}
        <b>{`+${group(rentShare)}k`}</b>
        {T.perMorning}
      </span>,
    );
  }
  if (loans.count > 0) lines.push(<span key="loans">{T.loans(loans.count, group(loans.total))}</span>);
  for (const { kind, daysLeft } of offers) lines.push(<span key={kind}>{T.fxLeft(fxLabels[kind], daysLeft)}</span>);
  if (noRaidTill !== null) lines.push(<span key="raid">{T.noRaidTill(noRaidTill)}</span>);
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

export function StoriesTab({ stories }: { stories: StoriesView }) {
  const money = moneyLines(stories);
  const { quest, entries, heard } = stories;
  return (
    <div className="stories">
      {money.length > 0 && <div className="money">{money}</div>}
      {quest && (
        <p className="quest">
          {T.quest(quest.title)}
          {quest.percent === null ? '' : ` (${quest.percent}%)`}
        </p>
      )}
      {entries.map((entry, i) => (
        <Entry key={entry.key} entry={entry} n={i} />
      ))}
      {entries.length === 0 && heard.newest.length === 0 && <p className="empty">{T.emptyStories}</p>}
      <StoryMap entries={entries} links={stories.links} />
      {heard.newest.length > 0 && (
        <div className="heard">
          <h4>{T.heard(heard.total)}</h4>
          <ul>
            {heard.newest.map((h, i) => (
              <li key={i}>{`${h.who}: ${h.text}`}</li>
            ))}
          </ul>
        </div>
      )}
    </div>
  );
}

// The stories tab's map: each entry a numbered circle in its colour, linked
// to the people it is about, and the known pairs among those people. A
// person opens their card; an entry brings its row in the list into view.

import { useCallback, useContext } from 'react';
import { Avatar } from '../Avatar';
import { LazyCanvas } from '../canvas/LazyCanvas';
import { paintLink } from '../canvas/paintLink';
import { JournalContext } from '../journalContext';
import type { Link } from '../journalModel';
import { storyMapLayout } from '../storyMap';
import { journalTexts as T } from '../texts';
import type { StoryEntry } from '../view';
import { entryColour } from './entryColour';

const HEAD = 32;
const SPOKE_W = 1.5;
const SPOKE_ALPHA = 0.6;
/** The entry circle's middle inside its 3-px border, and how far from it the unknown count sits. */
const ENTRY_R = 12;
const CHIP_OFF = 27;

/** The count of unknown people sits on the entry's side toward the middle, away from its fan; below one in the middle. */
function chipPlace(entry: { x: number; y: number }, cx: number, cy: number): { left: number; top: number } {
  const d = Math.hypot(cx - entry.x, cy - entry.y);
  const [ux, uy] = d === 0 ? [0, 1] : [(cx - entry.x) / d, (cy - entry.y) / d];
  return { left: ENTRY_R + ux * CHIP_OFF, top: ENTRY_R + uy * CHIP_OFF };
}

/** Brings the numbered entry's row in the list into view. */
export function showEntry(index: number): void {
  document.querySelector(`#journal-page .story[data-entry="${index}"]`)?.scrollIntoView({ block: 'center' });
}

export function StoryMap({ entries, links }: { entries: readonly StoryEntry[]; links: readonly Link[] }) {
  const { known, openPerson } = useContext(JournalContext);
  const layout = storyMapLayout(entries, known, links);
  const paint = useCallback(
    (ctx: CanvasRenderingContext2D) => {
      if (!layout) return;
      ctx.lineWidth = SPOKE_W;
      for (const person of layout.people) {
        for (const index of person.entries) {
          const entry = layout.entries[index];
          ctx.globalAlpha = SPOKE_ALPHA;
          ctx.strokeStyle = entryColour(index);
          ctx.beginPath();
          ctx.moveTo(entry.x, entry.y);
          ctx.lineTo(person.x, person.y);
          ctx.stroke();
        }
      }
      ctx.globalAlpha = 1;
      const at = new Map(layout.people.map((p) => [p.id, p]));
      for (const pair of layout.pairs) paintLink(ctx, pair.label, { path: [at.get(pair.a)!, at.get(pair.b)!] }, HEAD / 2);
    },
    [layout],
  );
  if (!layout) return null;
  return (
    <div className="card story-map">
      <div className="map" style={{ width: layout.width, height: layout.height }}>
        <LazyCanvas width={layout.width} height={layout.height} paint={paint} />
        {layout.people.map((p) => (
          <div key={p.id} className="map-person" style={{ left: p.x, top: p.y }}>
            <Avatar id={p.id} onTap={openPerson} size={HEAD} />
          </div>
        ))}
        {layout.entries.map((entry) => (
          <button
            key={entry.index}
            type="button"
            className="map-entry"
            data-entry={entry.index}
            style={{ left: entry.x, top: entry.y, background: entryColour(entry.index) }}
            onClick={() => showEntry(entry.index)}
          >
            {entry.index + 1}
            {entry.unknown > 0 && (
              <span className="unknown" style={chipPlace(entry, layout.width / 2, layout.height / 2)}>
                {T.unknownPeople(entry.unknown)}
              </span>
            )}
          </button>
        ))}
      </div>
    </div>
  );
}

import type { GameEvent } from '../../shared';
import type { JournalTab } from '../../world';

/** A Journal tab to mark and the people its news is about. */
export type NewsMark = [tab: JournalTab, ids: number[]];

const FAMILY_HINT = 'gia phả';
const LINKS_HINT = 'quan hệ';

function idOf(value: unknown): number[] {
  const n = Number(value);
  return Number.isFinite(n) && value !== '' && value !== null && value !== undefined ? [n] : [];
}

/** Which Journal tabs a social event marks, in order; empty for events the Journal does not follow. */
export function newsMarks(event: GameEvent): NewsMark[] {
  switch (event.verb) {
    case 'storyHint': {
      const text = String(event.data.text ?? '');
      if (text === FAMILY_HINT) return [['family', []]];
      return [[text.includes(LINKS_HINT) ? 'links' : 'stories', []]];
    }
    case 'relTier':
      return [['people', idOf(event.id)]];
    case 'introduced':
      return [['people', idOf(event.data.to)]];
    case 'circleOpen':
      return [
        ['links', []],
        ['people', idOf(event.id)],
      ];
    case 'circleTie':
      return [['links', []]];
    case 'secretDone':
      return [['stories', []]];
    case 'achievement':
      return [['achievements', []]];
    default:
      return [];
  }
}

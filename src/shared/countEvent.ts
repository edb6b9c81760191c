import type { EventData } from './GameEvent';

/**
 * Counts one event under "subject/verb", and under "subject/verb/kind" when the
 * payload's kind is a text. Quests and achievements read these counters.
 */
export function countEvent(
  counters: Map<string, number>,
  subject: string,
  verb: string,
  data: EventData = {},
): void {
  const key = `${subject}/${verb}`;
  counters.set(key, (counters.get(key) ?? 0) + 1);
  if (typeof data.kind === 'string') {
    const kindKey = `${key}/${data.kind}`;
    counters.set(kindKey, (counters.get(kindKey) ?? 0) + 1);
  }
}

import { describe, expect, it } from 'vitest';
import type { Hero, Person } from '../../index';
import { stepBubble } from '../speak';
import { talkWorld, walker } from './talkFixture';

// 30 letters: sayDuration gives 1.6 + 0.06 · 30 = 3.4 s.
const LONG = 'Bánh mì nóng giòn đây, ghé nhé';

type Bubble = Pick<Person, 'say' | 'sayTimer' | 'saySeen'>;

function speakers(): [string, Person | Hero][] {
  const sim = talkWorld();
  return [
    ['a street person', walker(sim, 500, null)],
    ['the hero', sim.hero],
  ];
}

describe('a speech bubble', () => {
  it.each([
    ['a new text is kept as long as reading it takes', { say: LONG, sayTimer: 1 }, 1, { say: LONG, sayTimer: 2.4, saySeen: LONG }],
    ['a text already granted its time runs down', { say: LONG, sayTimer: 1, saySeen: LONG }, 0.5, { say: LONG, sayTimer: 0.5, saySeen: LONG }],
    ['a timer longer than reading needs is kept', { say: 'Ừ', sayTimer: 5 }, 1, { say: 'Ừ', sayTimer: 4, saySeen: 'Ừ' }],
    ['a run-out timer clears the text', { say: 'Ừ', sayTimer: 0.5, saySeen: 'Ừ' }, 1, { say: null, sayTimer: 0, saySeen: 'Ừ' }],
    ['an empty bubble stays empty', { say: null, sayTimer: 0 }, 1, { say: null, sayTimer: 0, saySeen: undefined }],
  ])('%s', (_name, before: Partial<Bubble>, dt, after: Partial<Bubble>) => {
    for (const [who, speaker] of speakers()) {
      Object.assign(speaker, { saySeen: undefined, ...before });
      stepBubble(speaker, dt);
      expect({ say: speaker.say, sayTimer: speaker.sayTimer, saySeen: speaker.saySeen }, who).toEqual({
        ...after,
        sayTimer: expect.closeTo(after.sayTimer ?? 0, 9),
      });
    }
  });
});

// @vitest-environment happy-dom
import { beforeEach, expect, test, vi } from 'vitest';
import { EventBus, type EventData, gameEvent } from '../../../shared';
import { resetPage } from '../../__tests__/pageFakes';
import type { DaySummary } from '../listenGameEvents';

let sent: unknown[][];
const events = () =>
  sent.filter((call) => call[0] === 'event').map(([, name, params]) => {
    const { display_mode: _mode, ...rest } = params as Record<string, unknown>;
    return [name, rest];
  });
const achievements = () => JSON.parse(localStorage.getItem('qnvl-ach') ?? '[]') as string[];

const summary = (day: number, more: Partial<DaySummary> = {}): DaySummary => ({
  day,
  cash: 900,
  net_worth: 12_000,
  debt: 0,
  stalls: 2,
  staff: 1,
  acquaintances: 21,
  friends: 4,
  stories_known: 3,
  stories_ended: 1,
  ...more,
});

async function listening(daySummary: () => DaySummary = () => summary(1)) {
  const bus = new EventBus();
  const { listenGameEvents } = await import('../listenGameEvents');
  const stop = listenGameEvents(bus, daySummary);
  const emit = (subject: string, verb: string, id: string | number, data?: EventData) =>
    bus.emit(gameEvent(subject, verb, id, 0, data));
  return { emit, stop };
}

beforeEach(() => {
  resetPage();
  sent = [];
  vi.stubGlobal('gtag', (...args: unknown[]) => sent.push(args));
  vi.stubGlobal('google_tag_manager', {});
});

test.each<[string, string, string | number, EventData | undefined, unknown[][], string[]]>([
  ['game', 'dayStarted', 4, { day: 4 }, [['day_start', { day: 4 }]], []],
  ['game', 'dayStarted', 'x', {}, [['day_start', { day: 0 }]], []],
  ['game', 'streetOpened', 0, { x: 1 }, [['street_opened', {}]], ['street_opened']],
  ['stall', 'built', 2, { kind: 'banhmi' }, [['stall_built', { stall: 'banhmi' }]], ['first_stall', 'stall_banhmi']],
  ['stall', 'upgraded', 2, { kind: 'banhmi', tier: 2 }, [['stall_upgraded', { stall: 'banhmi' }]], []],
  ['stall', 'cleared', 2, {}, [['stall_liquidated', {}]], ['first_liquidation']],
  ['goods', 'upgraded', 'veso', { kind: 'veso', level: 3 }, [['level_up', { level: 3, character: 'veso' }]], ['goods_veso_3']],
  ['goods', 'upgraded', 'x', {}, [['level_up', { level: 0, character: 'veso' }]], ['goods__up']],
  ['quest', 'done', 'q7', { kind: 'q7' }, [['quest_done', { quest: 'q7' }]], ['quest_q7']],
  ['game', 'crash', 0, {}, [['crash_scene', {}]], []],
  ['game', 'crashVerdict', 0, { won: 1 }, [['crash_verdict', { won: true }]], []],
  ['game', 'angel', 0, { ctx: 7 }, [['investor_visit', { context: '' }]], []],
  ['game', 'storyMoney', 0, { amount: 5, rent: 'x' }, [['story_money', { amount: 5, rent: 0, loan: 0, gift: 0, save: 0, guests: 0 }]], []],
  ['game', 'offerVisit', 0, { id: 'bun' }, [['offer_visit', { offer: 'bun' }]], []],
  ['game', 'extortionPaid', 0, {}, [['extortion', { paid: true }]], []],
  ['game', 'extortionRefused', 0, {}, [['extortion', { paid: false }]], []],
  ['game', 'relTier', 0, { tier: 5 }, [['rel_tier', { tier: 5 }]], ['first_friend', 'first_trusted']],
  ['game', 'introduced', 0, { to: 3 }, [['introduced', {}]], ['first_introduction']],
  ['game', 'storyBeat', 0, { story: 'ba-tu', beat: 2 }, [['story_beat', { story: 'ba-tu', beat: 2 }]], ['story_ba-tu_found']],
  ['game', 'storyChoice', 0, { story: 's', beat: 'b', option: 1 }, [['story_choice', { story: 's', beat: 'b', option: 1 }]], []],
  ['game', 'achievement', 'a9', { bad: 1 }, [['achievement', { achievement_id: 'a9', bad: 1 }]], ['ach_a9']],
  ['game', 'achievement', 'a9', { kind: 'rich' }, [['achievement', { achievement_id: 'rich', bad: 0 }]], ['ach_rich']],
  ['game', 'secretClue', 0, { story: 's', n: 2, of: 5 }, [['secret_clue', { story: 's', clue_n: 2, clue_of: 5 }]], []],
  ['game', 'secretReveal', 0, { story: 's' }, [['secret_reveal', { story: 's' }]], ['secret_s']],
  ['game', 'secretDone', 0, { story: 'tax', text: 'x' }, [['secret_done', { story: 'tax' }]], []],
  ['game', 'wageOwed', 0, { owed: 120, days: 2 }, [['wage_owed', { amount: 120, days: 2 }]], []],
  ['game', 'wagePaid', 0, { amount: 80, left: 40 }, [['wage_paid', { amount: 80, left: 40 }]], []],
  ['goods', 'paid', 'veso', { pay: 300, debt: 1200 }, [['agent_paid', { amount: 300, debt: 1200 }]], []],
  ['game', 'codeRedeemed', 0, { amount: 1000 }, [['code_redeemed', { amount: 1000 }]], []],
  ['game', 'storyEnd', 0, { story: 's', ending: 'good' }, [['story_end', { story: 's', ending: 'good' }]], ['story_s_good']],
  ['money', 'earned', 0, { amount: 5 }, [], []],
])('%s.%s (id %s, %j) sends %j and reports %j', async (subject, verb, id, data, expected, reported) => {
  const { emit } = await listening();
  emit(subject, verb, id, data);
  expect(events().filter(([name]) => name !== 'unlock_achievement')).toEqual(expected);
  expect(achievements()).toEqual(reported);
});

test('a day end on day 14 sends the summary, milestones and score, and the survival achievements once', async () => {
  let day = 14;
  const { emit } = await listening(() => summary(day));
  emit('game', 'dayEnded', 14, { day: 14 });
  expect(events()).toEqual([
    ['day_end', summary(14)],
    ['money_milestone', { kind: 'cash', milestone: 500, day: 14 }],
    ['money_milestone', { kind: 'worth', milestone: 500, day: 14 }],
    ['money_milestone', { kind: 'worth', milestone: 1000, day: 14 }],
    ['money_milestone', { kind: 'worth', milestone: 2000, day: 14 }],
    ['money_milestone', { kind: 'worth', milestone: 5000, day: 14 }],
    ['money_milestone', { kind: 'worth', milestone: 10000, day: 14 }],
    ['post_score', { score: 12_000, level: 14, character: 'chu_quay' }],
    ['unlock_achievement', { achievement_id: 'survive_3_days', achievements: 1, day: 14 }],
    ['unlock_achievement', { achievement_id: 'survive_7_days', achievements: 2, day: 14 }],
    ['unlock_achievement', { achievement_id: 'survive_14_days', achievements: 3, day: 14 }],
    ['unlock_achievement', { achievement_id: 'net_worth_10m', achievements: 4 }],
    ['unlock_achievement', { achievement_id: 'know_20_people', achievements: 5 }],
  ]);
  sent.length = 0;
  day = 15;
  emit('game', 'dayEnded', 15, { day: 15 });
  expect(events().map(([name]) => name)).toEqual(['day_end', 'post_score']);
});

test('the returned function unsubscribes', async () => {
  const { emit, stop } = await listening();
  stop();
  emit('game', 'crash', 0, {});
  expect(events()).toEqual([]);
});

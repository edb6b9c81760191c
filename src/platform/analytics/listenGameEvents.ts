// The world's events as analytics events and achievements.

import type { EventBus, EventData, GameEvent } from '../../shared';
import { reportAchievement, trackMoneyMilestone } from './senders';
import { track, type EventParams } from './track';

/** The day-end figures the start-up code hands over. */
export interface DaySummary {
  day: number;
  cash: number;
  net_worth: number;
  debt: number;
  stalls: number;
  staff: number;
  /** Known people at tier 1 or more. */
  acquaintances: number;
  /** Known people at tier 4 or more. */
  friends: number;
  stories_known: number;
  stories_ended: number;
}

const survivalDays: readonly number[] = [3, 7, 14, 30, 60, 100];

const text = (data: EventData, key: string): string => (typeof data[key] === 'string' ? (data[key] as string) : '');
const num = (data: EventData, key: string): number =>
  typeof data[key] === 'number' && Number.isFinite(data[key]) ? (data[key] as number) : 0;
/** An id-like value: a text or a number as it came, else the empty text. */
const scalar = (data: EventData, key: string): string | number =>
  typeof data[key] === 'number' && Number.isFinite(data[key]) ? (data[key] as number) : text(data, key);

function nums(data: EventData, keys: readonly string[]): EventParams {
  return Object.fromEntries(keys.map((key) => [key, num(data, key)]));
}

type Mapper = (event: GameEvent, data: EventData, kind: string) => void;
const simple =
  (name: string, params: (event: GameEvent, data: EventData, kind: string) => EventParams = () => ({})): Mapper =>
  (event, data, kind) =>
    track(name, params(event, data, kind));

function dayEnded(summary: DaySummary): void {
  const { day, cash, net_worth: worth } = summary;
  track('day_end', { ...summary });
  trackMoneyMilestone('cash', cash, day);
  trackMoneyMilestone('worth', worth, day);
  track('post_score', { score: worth, level: day, character: 'chu_quay' });
  for (const days of survivalDays) if (day >= days) reportAchievement(`survive_${days}_days`, { day });
  if (worth >= 10000) reportAchievement('net_worth_10m');
  if (worth >= 50000) reportAchievement('net_worth_50m');
  if (summary.acquaintances >= 20) reportAchievement('know_20_people');
  if (summary.friends >= 5) reportAchievement('five_friends');
}

function mappers(summary: () => DaySummary): Record<string, Mapper> {
  return {
    'game.dayStarted': simple('day_start', (event, data) => {
      const day = typeof data.day === 'number' ? data.day : Number(event.id);
      return { day: Number.isFinite(day) ? day : 0 };
    }),
    'game.dayEnded': () => dayEnded(summary()),
    'game.streetOpened': () => {
      track('street_opened');
      reportAchievement('street_opened');
    },
    'stall.built': (_e, _d, kind) => {
      track('stall_built', { stall: kind });
      reportAchievement('first_stall');
      reportAchievement(`stall_${kind}`);
    },
    'stall.upgraded': simple('stall_upgraded', (_e, _d, kind) => ({ stall: kind })),
    'stall.cleared': () => {
      track('stall_liquidated');
      reportAchievement('first_liquidation');
    },
    'goods.upgraded': (_e, data, kind) => {
      track('level_up', { level: num(data, 'level'), character: kind || 'veso' });
      reportAchievement(`goods_${kind}_${typeof data.level === 'number' ? data.level : 'up'}`);
    },
    'quest.done': (event) => {
      track('quest_done', { quest: event.id });
      reportAchievement(`quest_${event.id}`);
    },
    'game.crash': simple('crash_scene'),
    'game.crashVerdict': simple('crash_verdict', (_e, data) => ({ won: Boolean(data.won) })),
    'game.angel': simple('investor_visit', (_e, data) => ({ context: text(data, 'ctx') })),
    'game.storyMoney': simple('story_money', (_e, data) => nums(data, ['amount', 'rent', 'loan', 'gift', 'save', 'guests'])),
    'game.offerVisit': simple('offer_visit', (_e, data) => ({ offer: text(data, 'id') })),
    'game.storyVisit': simple('story_visit'),
    'game.staffQuit': simple('staff_quit'),
    'game.extortionPaid': simple('extortion', () => ({ paid: true })),
    'game.extortionRefused': simple('extortion', () => ({ paid: false })),
    'game.relTier': (_e, data) => {
      const tier = num(data, 'tier');
      track('rel_tier', { tier });
      if (tier >= 4) reportAchievement('first_friend');
      if (tier >= 5) reportAchievement('first_trusted');
      if (tier >= 6) reportAchievement('like_family');
    },
    'game.introduced': () => {
      track('introduced');
      reportAchievement('first_introduction');
    },
    'game.storyBeat': (_e, data) => {
      track('story_beat', { story: scalar(data, 'story'), beat: scalar(data, 'beat') });
      reportAchievement(`story_${scalar(data, 'story')}_found`);
    },
    'game.storyChoice': simple('story_choice', (_e, data) => ({
      story: scalar(data, 'story'),
      beat: scalar(data, 'beat'),
      option: scalar(data, 'option'),
    })),
    'game.achievement': (event, data, kind) => {
      const id = kind || event.id;
      track('achievement', { achievement_id: id, bad: num(data, 'bad') });
      reportAchievement(`ach_${id}`);
    },
    'game.perkUsed': simple('perk_used'),
    'game.secretClue': simple('secret_clue', (_e, data) => ({
      story: scalar(data, 'story'),
      clue_n: num(data, 'n'),
      clue_of: num(data, 'of'),
    })),
    'game.secretReveal': (_e, data) => {
      track('secret_reveal', { story: scalar(data, 'story') });
      reportAchievement(`secret_${scalar(data, 'story')}`);
    },
    'game.secretDone': simple('secret_done', (_e, data) => ({ story: scalar(data, 'story') })),
    'game.wageOwed': simple('wage_owed', (_e, data) => ({ amount: num(data, 'owed'), days: num(data, 'days') })),
    'game.wagePaid': simple('wage_paid', (_e, data) => nums(data, ['amount', 'left'])),
    'goods.paid': simple('agent_paid', (_e, data) => ({ amount: num(data, 'pay'), debt: num(data, 'debt') })),
    'game.codeRedeemed': simple('code_redeemed', (_e, data) => nums(data, ['amount'])),
    'game.storyEnd': (_e, data) => {
      const story = scalar(data, 'story');
      const ending = scalar(data, 'ending');
      track('story_end', { story, ending });
      reportAchievement(`story_${story}_${ending}`);
    },
  };
}

/** Subscribes to every world event; returns the unsubscribe function. */
export function listenGameEvents(bus: EventBus, summary: () => DaySummary): () => void {
  const table = mappers(summary);
  return bus.on({}, (event) => {
    const map = table[`${event.subject}.${event.verb}`];
    if (!map) return;
    const data = event.data ?? {};
    map(event, data, text(data, 'kind'));
  });
}

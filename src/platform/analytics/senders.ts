// Analytics senders with a rule of their own: user properties, errors,
// self-repairs once per fix, money milestones and achievements once for good.

import { readJson, writeJson } from '../pageStorage';
import { tagCommand } from './tag';
import { track, type EventParams } from './track';

export const moneyMilestonesKey = 'qnvl-money-ms';
export const achievementsKey = 'qnvl-ach';
const descriptionLength = 400;

/** Money milestones (k), in ascending order. */
export const moneyMilestones: readonly number[] = [
  500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000,
];

export function setUserProperties(properties: EventParams): void {
  tagCommand('set', 'user_properties', properties);
}

export function trackException(place: string, message: string): void {
  track('exception', { description: `${place}: ${message}`.slice(0, descriptionLength), fatal: false });
}

const repairsSeen = new Set<string>();

/** The first repair of each kind in this page's life; the self-repair runner's fix hook. */
export function trackSelfRepair(fix: string, count: number): void {
  if (repairsSeen.has(fix)) return;
  repairsSeen.add(fix);
  track('self_repair', { fix, count });
}

function storedObject(key: string): Record<string, unknown> {
  const value = readJson(key);
  return value && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
}

/** Each milestone of `kind` passed for the first time, in ascending order. */
export function trackMoneyMilestone(kind: 'cash' | 'worth', value: number, day: number): void {
  const best = storedObject(moneyMilestonesKey);
  const before = typeof best[kind] === 'number' ? (best[kind] as number) : 0;
  const passed = moneyMilestones.filter((milestone) => milestone > before && milestone <= value);
  if (passed.length === 0) return;
  const top = passed[passed.length - 1];
  writeJson(moneyMilestonesKey, { ...best, [kind]: top });
  for (const milestone of passed) track('money_milestone', { kind, milestone, day });
  setUserProperties({ [`top_${kind}`]: top });
}

/** Reports an achievement once for good. */
export function reportAchievement(id: string, extra: EventParams = {}): void {
  const stored = readJson(achievementsKey);
  const reported = Array.isArray(stored) ? stored.filter((item): item is string => typeof item === 'string') : [];
  if (reported.includes(id)) return;
  reported.push(id);
  writeJson(achievementsKey, reported);
  track('unlock_achievement', { achievement_id: id, achievements: reported.length, ...extra });
  setUserProperties({ achievements: reported.length });
}

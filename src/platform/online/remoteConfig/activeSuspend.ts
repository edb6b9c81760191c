import type { RemoteConfig, Suspend } from './RemoteConfig';

/** The record's pause in force now: none when missing or when its set end has passed. */
export function activeSuspend(config: RemoteConfig, now = Date.now()): Suspend | null {
  const pause = config.suspend;
  if (!pause) return null;
  if (pause.until && pause.until < now) return null;
  return pause;
}

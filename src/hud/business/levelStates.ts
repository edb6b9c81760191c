import type { LevelState } from '../panels';

/** A level's card state against the current level: done below, current, next just above, locked beyond. */
export function levelState(index: number, current: number): LevelState {
  if (index < current) return 'done';
  if (index === current) return 'current';
  return index === current + 1 ? 'next' : 'locked';
}

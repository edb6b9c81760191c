/** What task comparison reads of a player-character task. */
export interface TaskKey {
  kind: string;
  slot?: number;
  goodsId?: string;
  personId?: number;
}

/** Whether two player-character tasks are the same task (so a running one is not restarted). */
export function taskEquals(a: TaskKey | null | undefined, b: TaskKey | null | undefined): boolean {
  if (!a || !b || a.kind !== b.kind) return false;
  switch (a.kind) {
    case 'stall':
    case 'setup':
    case 'table':
      return a.slot === b.slot;
    case 'refill':
    case 'trip':
    case 'call':
      return a.goodsId === b.goodsId;
    case 'sell':
    case 'receive':
      return a.personId === b.personId;
    default:
      return true;
  }
}

// What a save pass compares to know whether the game moved since the last one.

/** The world's side of the signature. */
export interface SignedWorld {
  day: number;
  clock: number;
  coins: number;
  agentDebt: number;
  supplyDebt: number;
  angel: { deals: number; pending: unknown };
  slots: { length: number };
  workers: { length: number };
}

/** The page's side: counts of new games, simulation steps and input events. */
export interface SignedPage {
  newGames: number;
  stepCount: number;
  inputCount: number;
}

function pendingCapital(pending: unknown): number {
  const amount = (pending as { amount?: unknown } | null)?.amount;
  return typeof amount === 'number' ? amount : 0;
}

export function saveSignature(page: SignedPage, world: SignedWorld): string {
  return [
    page.newGames,
    page.stepCount,
    page.inputCount,
    world.day,
    world.clock,
    world.coins,
    world.agentDebt,
    world.supplyDebt,
    world.angel?.deals,
    pendingCapital(world.angel?.pending),
    world.slots.length,
    world.workers.length,
  ].join('|');
}

// The fixtures of the tests in world/business/leases/ that are used outside it too.

export {
  balance,
  fixRandom,
  gearOnBooks,
  landlordIs,
  neighbourShop,
  notes,
  obligationWorld,
  openStall,
  relations,
  rows,
  setHour,
  STEP,
  stepUntil,
} from './fixture';
export type { NeighbourShop } from './fixture';

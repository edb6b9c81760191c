// Every scenario `npm run bench:sim` runs, in this order. A scenario lives
// in a module of its own; list it here.

import type { SimScenario } from '../simBench';
import { business } from './business';
import { happenings } from './happenings';
import { playerDays } from './playerDays';
import { street, streetLively } from './street';
import { wholeDays } from './wholeDays';

export const scenarios: readonly SimScenario[] = [wholeDays, business, street, streetLively, happenings, playerDays];

// The world as it is built: whole days at the default street, nothing scripted.

import type { SimScenario } from '../simBench';

export const wholeDays: SimScenario = { name: 'days', days: 3 };

// Staff at work: shifts, serving and helping, chores and tables, ticket
// sellers, lunch breaks (the hero's too) and the serving targets they claim.

import './streetServices';
import './tables';
import './chores';
import './shifts';
import './breaks';
import './heroBreak';
import './sellers';
import './targets';
import './updateWorkers';

export type { Lunch } from './lunch';

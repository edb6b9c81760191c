// Staff at work: shifts, serving and helping, chores and tables, ticket
// sellers, lunch breaks (the hero's too) and the serving targets they claim.

import './staff/work/streetServices';
import './staff/work/tables';
import './staff/work/chores';
import './staff/work/shifts';
import './staff/work/breaks';
import './staff/work/heroBreak';
import './staff/work/sellers';
import './staff/work/targets';
import './staff/work/updateWorkers';

export type { Lunch } from './staff/work/lunch';

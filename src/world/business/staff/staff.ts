// The staff: wages, hiring and payroll, staff at work, and the deliveries
// and build crews with the broom work and the morning preparation. The
// world loads the staff from here.

import './staffRecords';
import './wages';
import './work/work';
import './deliveries';

export type { Payout, PayrollResult } from './wages';
export type { Lunch } from './work/work';
export type { Booth, Broom, MorningPrep } from './deliveries';
export { buildsOnSpot, HANDOVER_PHASES, raiseTier } from './crew/crewRecord';

// The street sweeper and what he sweeps: his hours and round, the street's
// bins and litter, and the garbage truck that empties a full bin.

import './sweeper';
import './sweeperRound';
import './kungfu';
import './litter';

export type { Bin, Litter } from './litter';

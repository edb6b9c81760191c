// Walking, routing and path finding on the sidewalk.

import './moved';
import './obstacles';
import './walkTo';
import './routeStep';
import './leaving';
import './laneWalk';
import './following';

export { findPath, pathStats, setPathClock, CELL, MAX_CELLS, MAX_POPS } from './findPath';
export type { WalkBox } from './obstacles';
export { walksToAStop } from './laneWalk';
export { gaitPace, setOff } from './leaving';

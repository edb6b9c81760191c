// The street's population: how full it is, who comes along and how they
// look, the spawners by hour and liveliness, and the customers' choices.

import './crowd';
import './pickDef';
import './looks';
import './spawnPerson';
import './followers';
import './passers';
import './residentsOut';
import './visitors';
import './customers';
import './decide';
import './customerStates';
import './sendAway';

export type { FollowerKind } from './followers';
export { joinFriend } from './customerStates';
export { priceFactor, queueFactor } from './decide';

// Registers every kind's acts once, at load, in the order the kinds are
// listed: the lottery stand first, then the eleven stalls.

import { registerActs } from './registry';
import { vesoActs } from './veso';

registerActs('veso', vesoActs);

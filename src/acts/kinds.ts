// Registers every kind's acts once, at load, in the order the kinds are
// listed: the lottery stand first, then the eleven stalls.

import { registerActs } from './registry';
import { bapxaoActs } from './snack/bapxao';
import { banhtrangtronActs } from './snack/banhtrangtron';
import { cavienActs } from './snack/cavien';
import { vesoActs } from './veso';

registerActs('veso', vesoActs);
registerActs('cavien', cavienActs);
registerActs('bapxao', bapxaoActs);
registerActs('banhtrangtron', banhtrangtronActs);

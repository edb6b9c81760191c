// Registers every kind's acts once, at load, in the order the kinds are
// listed: the lottery stand first, then the eleven stalls.

import { banhmiActs } from './food/banhmi';
import { capheActs } from './food/caphe';
import { nuocmiaActs } from './food/nuocmia';
import { registerActs } from './registry';
import { bapxaoActs } from './snack/bapxao';
import { banhtrangtronActs } from './snack/banhtrangtron';
import { cavienActs } from './snack/cavien';
import { vesoActs } from './veso';

registerActs('veso', vesoActs);
registerActs('cavien', cavienActs);
registerActs('bapxao', bapxaoActs);
registerActs('banhtrangtron', banhtrangtronActs);
registerActs('banhmi', banhmiActs);
registerActs('caphe', capheActs);
registerActs('nuocmia', nuocmiaActs);

// Registers every kind's acts once, at load, in the order the kinds are
// listed: the lottery stand first, then the eleven stalls.

import { cheActs } from './che';
import { banhmiActs } from './food/banhmi';
import { capheActs } from './food/caphe';
import { nuocmiaActs } from './food/nuocmia';
import { registerActs } from './registry';
import { comtamActs } from './rice/comtam';
import { comtronActs } from './rice/comtron';
import { phoboActs } from './rice/phobo';
import { xoiActs } from './rice/xoi';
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
registerActs('che', cheActs);
registerActs('xoi', xoiActs);
registerActs('comtron', comtronActs);
registerActs('comtam', comtamActs);
registerActs('phobo', phoboActs);

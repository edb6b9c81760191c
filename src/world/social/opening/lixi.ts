// Chú Tư's lucky money for a returning player: 1000k, given once.

import type { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { openingTexts as T } from './texts';

const LIXI = 1000;
const LIXI_RISE = 220;

simMethods({
  giveIntroLixi(x?: number, y?: number): void {
    const intro = this.intro;
    if (!intro?.again || (intro.lixi ?? 0) > 0) return;
    intro.lixi = LIXI;
    this.receive('lixi', T.lixiBooking, LIXI);
    const at = { x: x ?? this.config.standX, y: y ?? this.config.stallY - LIXI_RISE };
    this.emit('money', 'earned', -1, { amount: LIXI, tip: 0, label: T.lixiLabel, x: at.x, y: at.y, slotIndex: -1 });
  },
});

// The investor page in its gift-code mode, over the running game.

import { openInvestPage } from '../../hud';
import type { BootState } from '../sequence';

export function openGiftCodes(state: BootState): void {
  const { sim, scene } = state;
  if (!sim || !scene) return;
  scene.hud.investOpen = true;
  openInvestPage(sim, false, () => {
    scene.hud.investOpen = false;
  });
}

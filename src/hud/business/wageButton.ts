import type { Container } from 'pixi.js';
import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import { pillButton } from '../panels';
import { businessTexts as T } from './texts';

/** The pill that pays the wages owed as far as the cash goes; `rebuild` redraws the tab after. */
export function wageButton(hud: Hud, rebuild: () => void): Container {
  const sim = hud.sim;
  return pillButton(
    T.wageButton(formatK(sim.wageOwed), sim.unpaidDays),
    uiColours.orange,
    () => {
      const paid = sim.payWageDebt();
      if (paid <= 0) hud.toast(T.noCash);
      else if (sim.wageOwed > 0) hud.toast(T.paidPart(formatK(paid), formatK(sim.wageOwed)));
      else hud.toast(T.paidAll(formatK(paid)));
      rebuild();
    },
    sim.coins >= 1,
    20,
  );
}

import { DRAW_HOUR, type Sim } from '../../world';
import { notifyTexts as T, type NotifyText } from './texts';

/** Days left on the agent debt within which the player is warned. */
export const debtWarnDays = 2;

/** Days left on the agent debt when it falls due within `days`, else null. */
export function debtDueWithin(world: Sim, days: number): number | null {
  const left = world.debtDaysLeft();
  return left !== null && left <= days ? left : null;
}

/** The reminder shown half an hour after the page was hidden. */
export function awayText(world: Sim): NotifyText {
  const left = debtDueWithin(world, debtWarnDays);
  if (left !== null) return T.away.debt(left, world.agentDebt);
  if (world.phase === 'summary') return T.away.summary(world.day);
  if (!world.lottery.drawn && world.hour < DRAW_HOUR) return T.away.draw;
  return T.away.plain;
}

import { agentDebtLimit } from '../../shared';
import type { Hud } from '../frame';
import { formatK, uiColours } from '../../ui';
import { openFrame, pillButton, row } from '../panels';
import { businessTexts as T } from './texts';

/** A billed delivery: its cost (k) and the street x it was delivered at. */
export interface Bill {
  cost: number;
  x: number;
}

/** One way of paying the agent: its title, detail, amount and colour. */
export interface DebtOption {
  title: string;
  detail: string;
  amount: number;
  colour: number;
}

const LATER_GREY = 0x8a7a63;
const ROW_Y = 146;
const ROW_PITCH = 124;

/**
 * The ways to pay a debt D with cash C: all, half, and the bill just delivered when it is
 * less than D. Each pays as far as the cash goes, so a way that would pay what one above
 * it pays is left out: with C below half of D, paying half keeps no cash back.
 */
export function debtOptions(debt: number, cash: number, bill: Bill | null): DebtOption[] {
  const options: DebtOption[] = [
    { title: T.payAll, detail: cash >= debt ? T.payAllFits : T.payAllShort(formatK(cash)), amount: debt, colour: uiColours.green },
    { title: T.payHalf, detail: T.payHalfNote, amount: Math.ceil(debt / 2), colour: uiColours.blue },
  ];
  if (bill && bill.cost < debt) options.push({ title: T.payBill, detail: T.payBillNote, amount: bill.cost, colour: uiColours.ochre });
  const paid = (o: DebtOption) => Math.min(o.amount, cash);
  return options.filter((o, i) => paid(o) <= 0 || !options.slice(0, i).some((above) => paid(above) === paid(o)));
}

/** The agent-debt panel; a billed delivery's panel must be answered with a button. */
export function openDebt(hud: Hud, bill: Bill | null): void {
  const sim = hud.sim;
  const debt = Math.ceil(sim.agentDebt);
  if (debt <= 0) return;
  const cash = Math.floor(sim.coins);
  const left = sim.debtDaysLeft();
  const options = debtOptions(debt, cash, bill);
  const title = bill ? T.debtBill(formatK(bill.cost)) : T.debtBook;
  const content = openFrame(hud, 'debt', title, T.debtSub(formatK(debt), formatK(cash)), 200 + ROW_PITCH * (options.length + 1), bill === null);
  options.forEach((option, k) => {
    const pay = Math.min(option.amount, cash);
    const pill = pillButton(
      T.pay(formatK(pay)),
      option.colour,
      () => {
        sim.payAgent(pay);
        hud.closePanel();
      },
      pay > 0,
      24,
    );
    row(content, ROW_Y + ROW_PITCH * k, option.title, option.detail, pill);
  });
  const limit = formatK(agentDebtLimit);
  const detail = left === null ? T.laterCalm(limit) : T.laterUrgent(limit, left);
  const later = pillButton(T.later, LATER_GREY, () => hud.closePanel(), true, 24);
  row(content, ROW_Y + ROW_PITCH * options.length, T.later, detail, later, left === null ? uiColours.ink : uiColours.brick);
}

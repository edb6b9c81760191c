// The tax of the month as the debts tab shows it: what is due, or the
// forecast of the coming due, with its late fee, dots, text and button.

import { roundHalfUp } from '../../../shared';
import { Sim } from '../../../world';
import type { TaxDue, TaxOutlook } from '../../../world/business/taxes';
import { pageColours } from '../../../ui';
import { debtTexts as T } from '../texts';
import { money } from '../money';
import type { ChartRow } from '../report/reportFigures';

export interface TaxCardFigures {
  due: boolean;
  rows: ChartRow[];
  total: number;
  /** The dots: how many, how many lit in which colour, and the colour of the others. */
  dots: { lit: number; colour: string; rest: string | null };
  text: string;
  button: { label: string; enabled: boolean };
}

/** The month's tax as the world holds it on the day shown. */
export interface TaxReading {
  due: TaxDue | null;
  /** The day the due taxes fell due. */
  dueDay: number;
  outlook: TaxOutlook;
  late: { days: number; fee: number };
  /** Days to the next due day while nothing is due. */
  daysLeft: number;
  day: number;
  cash: number;
}

const DOTS = Sim.TAX_GRACE;

export function taxCard({ due, dueDay, outlook, late, daysLeft, day, cash }: TaxReading): TaxCardFigures {
  const rate = roundHalfUp(outlook.citRate * 100);
  const row = (code: string, label: string, value: number, note: string): ChartRow => ({ code, label, value, note, colour: pageColours.brown });
  const rows = due
    ? [row('3331', T.vat, due.vat, T.vatNote), row('3334', T.cit, due.cit, T.citDueNote(rate)), row('3335', T.pit, due.pit, T.pitDueNote)]
    : [
        row('3331', T.vat, outlook.vat30, T.vatNote),
        row('3334', T.cit, outlook.cit30, T.citNote(rate)),
        row('3335', T.pit, outlook.pit30, outlook.perPay >= Sim.PIT_FLOOR ? T.pitNote : T.pitFloorNote),
      ];
  if (late.fee > 0) rows.push({ code: '811', label: T.late(late.days), value: late.fee, colour: pageColours.red });
  const total = rows.reduce((sum, r) => sum + r.value, 0);
  if (!due) {
    return {
      due: false,
      rows,
      total,
      dots: { lit: Math.ceil((daysLeft / Sim.TAX_PERIOD) * DOTS), colour: '#c9bfae', rest: null },
      text: T.nextIn(daysLeft),
      button: { label: T.notYet(daysLeft), enabled: false },
    };
  }
  const left = Math.max(0, dueDay + Sim.TAX_GRACE - day);
  const short = cash < total;
  return {
    due: true,
    rows,
    total,
    dots: { lit: left, colour: pageColours.gold, rest: late.days > 0 ? pageColours.red : null },
    text: late.days > 0 ? T.overdue(late.days) : T.dueIn(left),
    button: short ? { label: T.short(money(total - cash)), enabled: false } : { label: T.pay(money(total)), enabled: true },
  };
}

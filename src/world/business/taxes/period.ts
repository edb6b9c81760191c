// The start of a tax period's first day (days 31, 61, …): the period's
// income tax is estimated, a first period after a closed business is partly
// waived, and whatever the tax accounts hold falls due.

import { formatK, roundHalfUp } from '../../../shared';
import { Sim } from '../../Sim';
import { simMethods } from '../../extendSim';
import { accountBalance } from '../books';
import { periodDays } from './rules';
import { taxTexts as T } from './texts';

declare module '../../Sim' {
  interface Sim {
    /** Makes the period's taxes due at the start of a day. */
    taxPeriod(): void;
  }
}

const TAX_ACCOUNTS = ['3331', '3334', '3335'] as const;
const CLOSED_PAPER = 'close.bankrupt';

/** The waiver after a closed business: a share of each tax account goes to other income. */
function relieve(sim: Sim): void {
  const taxes = sim.taxes;
  const r = taxes.relief ?? 0;
  if (!(r > 0)) return;
  const pct = roundHalfUp(r * 100);
  let total = 0;
  for (const account of TAX_ACCOUNTS) {
    const v = Math.max(0, accountBalance(sim.books, account)) * r;
    if (v < 0.5) continue;
    sim.adjust(account, '711', 'tax.relief', T.reliefEntry(pct), v);
    total += v;
  }
  taxes.relief = 0;
  const closure = [...sim.papers].reverse().find((p) => p.id.startsWith(CLOSED_PAPER) && !p.used);
  if (closure) closure.used = true;
  if (total < 1) return;
  sim.addPaper({
    id: `tax.relief.${sim.day}`,
    kind: 'tax',
    org: T.reliefOrg,
    title: T.reliefTitle(pct),
    day: sim.day,
    amount: roundHalfUp(total),
    note: T.reliefNote,
  });
  sim.emit('game', 'secretDone', 0, { story: 'tax', text: T.reliefStory(pct, formatK(total)) });
}

simMethods({
  taxPeriod(): void {
    if (!(this.day > 1 && (this.day - 1) % Sim.TAX_PERIOD === 0)) return;
    const profit = periodDays(this).reduce((sum, d) => sum + d.profit + d.tax, 0);
    if (profit > 0) {
      const rate = this.taxOutlook().citRate;
      this.adjust('821', '3334', 'tax.cit', T.citEntry(roundHalfUp(rate * 100)), profit * rate);
    }
    relieve(this);
    const [vat, cit, pit] = TAX_ACCOUNTS.map((a) => Math.max(0, accountBalance(this.books, a)));
    if (vat + cit + pit < 1) return;
    this.taxes.due = { vat, cit, pit };
    this.taxes.dueDay = this.day;
    this.emit('game', 'secretDone', 0, {
      story: 'tax',
      text: T.dueStory(this.taxMonth(this.day), formatK(vat + cit + pit), Sim.TAX_GRACE),
    });
  },
});

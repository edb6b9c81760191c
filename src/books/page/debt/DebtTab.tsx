import { accountBalance, type Sim } from '../../../world';
import type { TabProps } from '../BooksPage';
import { AgentDebtCard } from '../kit/AgentDebt';
import { Card } from '../kit/Card';
import { Dots } from '../kit/Dots';
import { money } from '../money';
import { colours } from '../pageStyle';
import { debtTexts as T } from '../texts';
import { TaxCard } from './TaxCard';
import { TaxHistory } from './TaxHistory';

const OTHER_LINES = 4;
const WAGE_DAYS = 3;

function OtherPayables({ sim }: { sim: Sim }) {
  const balance = accountBalance(sim.books, '3388');
  if (balance < 1) return null;
  const lines = sim.ledger.filter((e) => e.cr === '3388').slice(-OTHER_LINES).reverse();
  return (
    <Card title={T.otherPayables} tag={T.otherTag}>
      <div className="bold red">{money(Math.ceil(balance))}</div>
      {lines.map((e) => (
        <div key={e.id} className="muted">
          {T.otherLine(e.day, e.text, money(e.amount))}
        </div>
      ))}
    </Card>
  );
}

function Wages({ sim, host, redraw }: TabProps) {
  const { pay, keep } = sim.dayEndPay(sim.wagesToday() + sim.wageOwed);
  const whole = Math.max(1, sim.coins);
  const payWages = () => {
    const paid = sim.payWageDebt();
    host.toast(paid > 0 ? T.paidWages(money(paid)) : T.noCash);
    redraw();
  };
  return (
    <Card title={T.staff} tag={T.staffTag}>
      <div className="row">
        <span className={sim.wageOwed > 0 ? 'bold red' : 'bold'}>{money(sim.wageOwed)}</span>
        <span>
          <Dots count={WAGE_DAYS} lit={sim.unpaidDays} colour={colours.red} /> <span className="muted">{T.unpaidDays(sim.unpaidDays)}</span>
        </span>
      </div>
      <div className="muted">{T.dayEnd(money(sim.coins))}</div>
      <div className="track" style={{ display: 'flex', height: 12, margin: '4px 0' }}>
        <span style={{ width: `${Math.min(100, (pay / whole) * 100)}%`, background: colours.red }} />
        <span style={{ width: `${Math.min(100, (keep / whole) * 100)}%`, background: colours.green }} />
      </div>
      <div className="row">
        <span className="red">{T.payShare(money(pay))}</span>
        <span className="green">{T.keepShare(money(keep))}</span>
      </div>
      {sim.wageOwed > 0 && (
        <button type="button" className="btn" style={{ background: '#d9822b', marginTop: 6 }} disabled={sim.coins < 1} onClick={payWages}>
          {T.payWages}
        </button>
      )}
    </Card>
  );
}

/** Payables to suppliers, others and staff, the month's tax and its history, and the crash claims pending. */
export function DebtTab(props: TabProps) {
  const { sim, host } = props;
  return (
    <>
      <AgentDebtCard sim={sim} host={host} title={T.suppliers} tag={T.suppliersTag} button={T.payAgent} />
      <OtherPayables sim={sim} />
      <Wages {...props} />
      <TaxCard {...props} />
      <TaxHistory sim={sim} />
      <Card title={T.claims} tag={T.claimsTag}>
        {sim.crashClaims.length === 0 && <div className="empty">{T.noClaims}</div>}
        {sim.crashClaims.map((claim, i) => (
          <div key={i} className="row muted">
            <span>
              {T.claimDay(claim.due)} · {claim.driver}
            </span>
            <span>{T.claimAmount(money(claim.amount))}</span>
          </div>
        ))}
      </Card>
    </>
  );
}

import type { BooksHost } from '../BooksPage';
import type { BooksActions, DebtView } from '../booksView';
import { AgentDebtCard } from '../kit/AgentDebt';
import { Card } from '../kit/Card';
import { Dots } from '../kit/Dots';
import { money } from '../money';
import { pageColours } from '../../../ui';
import { debtTexts as T } from '../texts';
import { TaxCard } from './TaxCard';
import { TaxHistory } from './TaxHistory';

const WAGE_DAYS = 3;

interface DebtProps {
  debt: DebtView;
  cash: number;
  host: BooksHost;
  actions: BooksActions;
}

function OtherPayables({ payables: { balance, lines } }: { payables: DebtView['otherPayables'] }) {
  if (balance < 1) return null;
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

function Wages({ debt, cash, host, actions }: DebtProps) {
  const { owed, unpaidDays, pay, keep } = debt.wages;
  const whole = Math.max(1, cash);
  const payWages = () => {
    const paid = actions.payWageDebt();
    host.toast(paid > 0 ? T.paidWages(money(paid)) : T.noCash);
  };
  return (
    <Card title={T.staff} tag={T.staffTag}>
      <div className="row">
        <span className={owed > 0 ? 'bold red' : 'bold'}>{money(owed)}</span>
        <span>
          <Dots count={WAGE_DAYS} lit={unpaidDays} colour={pageColours.red} /> <span className="muted">{T.unpaidDays(unpaidDays)}</span>
        </span>
      </div>
      <div className="muted">{T.dayEnd(money(cash))}</div>
      <div className="track" style={{ display: 'flex', height: 12, margin: '4px 0' }}>
        <span style={{ width: `${Math.min(100, (pay / whole) * 100)}%`, background: pageColours.red }} />
        <span style={{ width: `${Math.min(100, (keep / whole) * 100)}%`, background: pageColours.green }} />
      </div>
      <div className="row">
        <span className="red">{T.payShare(money(pay))}</span>
        <span className="green">{T.keepShare(money(keep))}</span>
      </div>
      {owed > 0 && (
        <button type="button" className="btn" style={{ background: '#d9822b', marginTop: 6 }} disabled={cash < 1} onClick={payWages}>
          {T.payWages}
        </button>
      )}
    </Card>
  );
}

/** Payables to suppliers, others and staff, the month's tax and its history, and the crash claims pending. */
export function DebtTab(props: DebtProps) {
  const { debt, host, actions } = props;
  return (
    <>
      <AgentDebtCard debt={debt.agentDebt} host={host} title={T.suppliers} tag={T.suppliersTag} button={T.payAgent} />
      <OtherPayables payables={debt.otherPayables} />
      <Wages {...props} />
      <TaxCard card={debt.tax} host={host} actions={actions} />
      <TaxHistory history={debt.taxHistory} />
      <Card title={T.claims} tag={T.claimsTag}>
        {debt.claims.length === 0 && <div className="empty">{T.noClaims}</div>}
        {debt.claims.map((claim, i) => (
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

import type { BooksHost } from '../BooksPage';
import type { ReportView } from '../booksView';
import { BarRow, Bars } from '../kit/BarRow';
import { Card } from '../kit/Card';
import { money } from '../money';
import { pageColours } from '../../../ui';
import { reportTexts as T } from '../texts';
import { BalanceSheet } from './BalanceSheet';
import { FlowsBySource } from './FlowsBySource';
import { scaleOf, sheetBalances, type CashFlowToday } from './reportFigures';
import { ResultRows } from './ResultRows';
import { SevenDayChart } from './SevenDayChart';
import { ShopProfit } from './ShopProfit';

function CashFlowCard({ f }: { f: CashFlowToday }) {
  const max = scaleOf([f.opening, f.ops, f.inv, f.fin, f.cash]);
  const sign = (v: number) => (v >= 0 ? pageColours.green : pageColours.red);
  return (
    <Card title={T.cashFlow} tag={T.todayTag}>
      <Bars>
        <BarRow code="111" label={T.openingCash} value={f.opening} max={max} colour="#c9bfae" />
        <BarRow label={T.operations} value={f.ops} max={max} colour={sign(f.ops)} />
        <BarRow label={T.investing} value={f.inv} max={max} colour={sign(f.inv)} />
        <BarRow label={T.financing} value={f.fin} max={max} colour={pageColours.blue} />
        <BarRow code="111" label={T.cashNow} value={f.cash} max={max} colour={pageColours.gold} bold />
      </Bars>
    </Card>
  );
}

/** Today's provisional result, the last days, the shops, the cash and the balance sheet. */
export function ReportTab({ report, day, host }: { report: ReportView; day: number; host: BooksHost }) {
  const { closedDays, sheet, capital } = report;
  const lastDay = closedDays.at(-1);
  const difference = sheet.totals.assets - sheet.totals.sources;
  return (
    <>
      <Card title={T.today} tag={T.provisional}>
        <ResultRows result={report.today} />
      </Card>
      {closedDays.length > 1 && (
        <Card title={T.sevenDays}>
          <SevenDayChart results={closedDays} />
        </Card>
      )}
      <Card title={T.perShop} tag={T.perShopTag}>
        <ShopProfit chart={report.shops} />
      </Card>
      {lastDay && (
        <Card title={T.closedDay(lastDay.day)} tag={T.closed}>
          <ResultRows result={lastDay} />
        </Card>
      )}
      <FlowsBySource days={report.flowDays} today={day} />
      <CashFlowCard f={report.cashFlow} />
      <Card title={T.position} tag={sheetBalances(sheet.totals) ? T.balanced : T.offBy(money(Math.abs(difference)))}>
        <BalanceSheet sides={sheet} />
      </Card>
      <Card title={T.balances}>
        {report.balances.map((a) => (
          <div key={a.code} className="row">
            <span>
              <span className="code">{a.code}</span> {a.name}
            </span>
            <span className="num">{money(a.balance)}</span>
          </div>
        ))}
        {report.promos && (
          <button type="button" className="btn" style={{ marginTop: 8 }} onClick={() => host.game('promo')}>
            {T.promo}
          </button>
        )}
      </Card>
      {capital.length > 0 && (
        <Card title={T.capital} tag={T.capitalTag}>
          {capital.map((line, i) => (
            <div key={i} className="row">
              <span>
                <span className="code">{line.acc}</span> {line.source}
              </span>
              <span className="num green">{line.amount === 0 ? '' : `+${money(line.amount)}`}</span>
            </div>
          ))}
        </Card>
      )}
    </>
  );
}

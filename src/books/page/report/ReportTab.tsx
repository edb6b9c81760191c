import type { TabProps } from '../BooksPage';
import { BarRow, Bars } from '../kit/BarRow';
import { Card } from '../kit/Card';
import { money } from '../money';
import { colours } from '../pageStyle';
import { reportTexts as T } from '../texts';
import { BalanceSheet } from './BalanceSheet';
import { FlowsBySource } from './FlowsBySource';
import { accountBalances, balanceSheet, cashFlowToday, provisionalResult, scaleOf, sheetBalances } from './reportFigures';
import { ResultRows } from './ResultRows';
import { SevenDayChart } from './SevenDayChart';
import { ShopProfit } from './ShopProfit';

const CAPITAL_LINES = 8;

function CashFlowCard({ sim }: Pick<TabProps, 'sim'>) {
  const f = cashFlowToday(sim);
  const max = scaleOf([f.opening, f.ops, f.inv, f.fin, f.cash]);
  const sign = (v: number) => (v >= 0 ? colours.green : colours.red);
  return (
    <Card title={T.cashFlow} tag={T.todayTag}>
      <Bars>
        <BarRow code="111" label={T.openingCash} value={f.opening} max={max} colour="#c9bfae" />
        <BarRow label={T.operations} value={f.ops} max={max} colour={sign(f.ops)} />
        <BarRow label={T.investing} value={f.inv} max={max} colour={sign(f.inv)} />
        <BarRow label={T.financing} value={f.fin} max={max} colour={colours.blue} />
        <BarRow code="111" label={T.cashNow} value={f.cash} max={max} colour={colours.gold} bold />
      </Bars>
    </Card>
  );
}

/** Today's provisional result, the last days, the shops, the cash and the balance sheet. */
export function ReportTab({ sim, host }: TabProps) {
  const books = sim.books;
  const lastDay = books.days.at(-1);
  const sheet = balanceSheet(sim);
  const difference = sheet.totals.assets - sheet.totals.sources;
  const capital = books.capital.slice(-CAPITAL_LINES).reverse();
  return (
    <>
      <Card title={T.today} tag={T.provisional}>
        <ResultRows result={provisionalResult(sim)} />
      </Card>
      {books.days.length > 1 && (
        <Card title={T.sevenDays}>
          <SevenDayChart results={books.days} />
        </Card>
      )}
      <Card title={T.perShop} tag={T.perShopTag}>
        <ShopProfit chart={sim.shopChart()} />
      </Card>
      {lastDay && (
        <Card title={T.closedDay(lastDay.day)} tag={T.closed}>
          <ResultRows result={lastDay} />
        </Card>
      )}
      <FlowsBySource sim={sim} />
      <CashFlowCard sim={sim} />
      <Card title={T.position} tag={sheetBalances(sheet.totals) ? T.balanced : T.offBy(money(Math.abs(difference)))}>
        <BalanceSheet sides={sheet} />
      </Card>
      <Card title={T.balances}>
        {accountBalances(books).map((a) => (
          <div key={a.code} className="row">
            <span>
              <span className="code">{a.code}</span> {a.name}
            </span>
            <span className="num">{money(a.balance)}</span>
          </div>
        ))}
        {!sim.promosOff() && (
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

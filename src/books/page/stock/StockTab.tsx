import { goodsCatalog } from '../../../content';
import type { JournalEntry } from '../../../world';
import type { BooksHost } from '../BooksPage';
import type { BooksActions, LotFigures, StockView } from '../booksView';
import { AgentDebtCard } from '../kit/AgentDebt';
import { BarRow, Bars } from '../kit/BarRow';
import { Card } from '../kit/Card';
import { EntryCard } from '../kit/EntryCard';
import { priceK } from '../money';
import { pageColours } from '../../../ui';
import { stockTexts as T } from '../texts';
import { TicketLevels } from './TicketLevels';

const FILLS = [50, 75, 100] as const;
const TICKETS = 'veso';

function stockColour(share: number): string {
  if (share < 0.25) return pageColours.red;
  return share < 0.5 ? pageColours.gold : pageColours.green;
}

function AutoSupply({ fill: inForce, actions }: { fill: number | null; actions: BooksActions }) {
  const set = actions.setAutoSupply;
  return (
    <Card title={T.auto} tag={T.autoTag}>
      <div className="pills">
        <button type="button" className="pill" style={inForce === null ? { background: '#c9bfae', color: pageColours.ink } : undefined} onClick={() => set(null)}>
          {T.off}
        </button>
        {FILLS.map((fill) => {
          const on = inForce === fill;
          return (
            <button key={fill} type="button" className="pill" style={on ? { background: pageColours.green, color: '#fff' } : undefined} onClick={() => set(fill)}>
              {T.fill(fill)}
            </button>
          );
        })}
      </div>
    </Card>
  );
}

function LotCard({ lot, host, actions }: { lot: LotFigures; host: BooksHost; actions: BooksActions }) {
  const { stock, cap, coming } = lot;
  const share = cap > 0 ? stock / cap : 0;
  const order = () => {
    const message = actions.orderSupply(lot.index);
    if (message) host.toast(message);
  };
  return (
    <Card title={lot.name} tag={T.store(stock, cap)}>
      <div className="track" style={{ marginBottom: 6 }}>
        <span className="fill" style={{ display: 'block', width: `${Math.min(100, share * 100)}%`, background: stockColour(share) }} />
      </div>
      <table>
        <thead>
          <tr>
            {T.columns.map((name, i) => (
              <th key={name} className={i > 0 ? 'num' : undefined}>
                {name}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {lot.dishes.map((dish) => (
            <tr key={dish.id}>
              <td>{dish.name}</td>
              <td className="num">{priceK(dish.cost)}</td>
              <td className="num">{priceK(dish.price)}</td>
              <td className="num green">{priceK(dish.price - dish.cost)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <div className="pills" style={{ marginTop: 8 }}>
        <button type="button" className="btn" disabled={coming || stock >= cap} onClick={order}>
          {coming ? T.truckComing : T.order}
        </button>
        <button type="button" className="btn grey" onClick={() => host.game('supply', lot.index)}>
          {T.gear}
        </button>
      </div>
    </Card>
  );
}

const sumOf = (entries: readonly JournalEntry[], key: string) => entries.filter((e) => e.key === key).reduce((sum, e) => sum + e.amount, 0);

function TicketsToday({ tickets }: { tickets: StockView['tickets'] }) {
  const goods = goodsCatalog.get(TICKETS);
  const { today, hand, stand } = tickets;
  const sold = today.filter((e) => e.key === 'veso.sell').reduce((sum, e) => sum + (e.qty ?? 0), 0);
  const rows = [
    { code: '156', label: T.billed, value: sumOf(today, 'veso.bill'), colour: pageColours.gold, always: true },
    { code: '331', label: T.paid, value: -sumOf(today, 'veso.pay'), colour: pageColours.red, always: true },
    { code: '511', label: T.retail(sold), value: sumOf(today, 'veso.sell'), colour: pageColours.green, always: true },
    { code: '511', label: T.bulk, value: sumOf(today, 'veso.bulk'), colour: pageColours.green },
    { code: '156', label: T.refund, value: sumOf(today, 'veso.refund'), colour: pageColours.green },
    { code: '711', label: T.wins, value: sumOf(today, 'veso.win') + sumOf(today, 'veso.bonus'), colour: pageColours.green },
  ].filter((r) => r.always || r.value !== 0);
  const max = Math.max(1, ...rows.map((r) => Math.abs(r.value)));
  const margin = priceK(goods.sellPrice - tickets.buyPrice);
  return (
    <Card title={T.today} tag={T.todayTag(hand, stand, margin)}>
      <Bars>
        {rows.map((r, i) => (
          <BarRow key={i} code={r.code} label={r.label} value={r.value} max={max} colour={r.colour} />
        ))}
      </Bars>
    </Card>
  );
}

/** Automatic restocking, the stock and margins of each stall, and the day's ticket trade. */
export function StockTab({ stock, host, actions }: { stock: StockView; host: BooksHost; actions: BooksActions }) {
  const { lots } = stock;
  return (
    <>
      <AutoSupply fill={stock.autoFill} actions={actions} />
      {lots.length === 0 && <Card title={T.noStalls} />}
      {lots.map((lot) => (
        <LotCard key={lot.index} lot={lot} host={host} actions={actions} />
      ))}
      <TicketLevels current={stock.tickets.level} />
      <TicketsToday tickets={stock.tickets} />
      <AgentDebtCard debt={stock.agentDebt} host={host} title={T.agentDebt} tag={T.agentTag} button={T.payDebt} />
      <Card title={T.trades}>
        {stock.trades.map((e) => (
          <EntryCard key={e.id} entry={e} />
        ))}
      </Card>
    </>
  );
}

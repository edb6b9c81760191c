import { dishesOf, goodsCatalog } from '../../../content';
import { type JournalEntry, shortOrName, type Slot, stallOf } from '../../../world';
import type { TabProps } from '../BooksPage';
import { AgentDebtCard } from '../kit/AgentDebt';
import { BarRow, Bars } from '../kit/BarRow';
import { Card } from '../kit/Card';
import { EntryCard } from '../kit/EntryCard';
import { priceK } from '../money';
import { colours } from '../pageStyle';
import { stockTexts as T } from '../texts';
import { TicketLevels } from './TicketLevels';

const FILLS = [50, 75, 100] as const;
const TICKETS = 'veso';
const TRADES_SHOWN = 12;

function stockColour(share: number): string {
  if (share < 0.25) return colours.red;
  return share < 0.5 ? colours.gold : colours.green;
}

function AutoSupply({ sim, redraw }: Pick<TabProps, 'sim' | 'redraw'>) {
  const set = (fill: number | null) => {
    sim.setAutoSupply(fill);
    redraw();
  };
  return (
    <Card title={T.auto} tag={T.autoTag}>
      <div className="pills">
        <button type="button" className="pill" style={sim.autoSupply ? undefined : { background: '#c9bfae', color: colours.ink }} onClick={() => set(null)}>
          {T.off}
        </button>
        {FILLS.map((fill) => {
          const on = sim.autoSupply && sim.supplyFill === fill;
          return (
            <button key={fill} type="button" className="pill" style={on ? { background: colours.green, color: '#fff' } : undefined} onClick={() => set(fill)}>
              {T.fill(fill)}
            </button>
          );
        })}
      </div>
    </Card>
  );
}

function LotCard({ sim, host, redraw, slot }: TabProps & { slot: Slot }) {
  const def = stallOf(slot)!;
  const cap = sim.stockCap(slot);
  const share = cap > 0 ? slot.stock / cap : 0;
  const coming = sim.pending.some((o) => o.slot === slot.index && !o.goodsId);
  const order = () => {
    const message = sim.orderSupply(slot.index);
    if (message) host.toast(message);
    redraw();
  };
  return (
    <Card title={shortOrName(def)} tag={T.store(slot.stock, cap)}>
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
          {dishesOf(def.id, Math.max(1, slot.tier)).map((dish) => {
            const cost = sim.costOf(dish.id);
            return (
              <tr key={dish.id}>
                <td>{dish.name}</td>
                <td className="num">{priceK(cost)}</td>
                <td className="num">{priceK(dish.price)}</td>
                <td className="num green">{priceK(dish.price - cost)}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
      <div className="pills" style={{ marginTop: 8 }}>
        <button type="button" className="btn" disabled={coming || slot.stock >= cap} onClick={order}>
          {coming ? T.truckComing : T.order}
        </button>
        <button type="button" className="btn grey" onClick={() => host.game('supply', slot.index)}>
          {T.gear}
        </button>
      </div>
    </Card>
  );
}

const sumOf = (entries: readonly JournalEntry[], key: string) => entries.filter((e) => e.key === key).reduce((sum, e) => sum + e.amount, 0);

function TicketsToday({ sim }: Pick<TabProps, 'sim'>) {
  const goods = goodsCatalog.get(TICKETS);
  const today = sim.ledger.filter((e) => e.day === sim.day && e.key.startsWith(TICKETS));
  const sold = today.filter((e) => e.key === 'veso.sell').reduce((sum, e) => sum + (e.qty ?? 0), 0);
  const rows = [
    { code: '156', label: T.billed, value: sumOf(today, 'veso.bill'), colour: colours.gold, always: true },
    { code: '331', label: T.paid, value: -sumOf(today, 'veso.pay'), colour: colours.red, always: true },
    { code: '511', label: T.retail(sold), value: sumOf(today, 'veso.sell'), colour: colours.green, always: true },
    { code: '511', label: T.bulk, value: sumOf(today, 'veso.bulk'), colour: colours.green },
    { code: '156', label: T.refund, value: sumOf(today, 'veso.refund'), colour: colours.green },
    { code: '711', label: T.wins, value: sumOf(today, 'veso.win') + sumOf(today, 'veso.bonus'), colour: colours.green },
  ].filter((r) => r.always || r.value !== 0);
  const max = Math.max(1, ...rows.map((r) => Math.abs(r.value)));
  const hand = sim.hero.carried.get(TICKETS) ?? 0;
  const stand = sim.stock.get(TICKETS) ?? 0;
  const margin = priceK(goods.sellPrice - sim.levelOf(goods).buyPrice);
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
export function StockTab(props: TabProps) {
  const { sim, host } = props;
  const lots = sim.slots.filter((slot) => stallOf(slot) !== null);
  const trades = sim.ledger.filter((e) => e.key.startsWith(TICKETS)).slice(-TRADES_SHOWN).reverse();
  return (
    <>
      <AutoSupply {...props} />
      {lots.length === 0 && <Card title={T.noStalls} />}
      {lots.map((slot) => (
        <LotCard key={slot.index} {...props} slot={slot} />
      ))}
      <TicketLevels sim={sim} />
      <TicketsToday sim={sim} />
      <AgentDebtCard sim={sim} host={host} title={T.agentDebt} tag={T.agentTag} button={T.payDebt} />
      <Card title={T.trades}>
        {trades.map((e) => (
          <EntryCard key={e.id} entry={e} />
        ))}
      </Card>
    </>
  );
}

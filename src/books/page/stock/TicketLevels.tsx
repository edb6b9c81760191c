import { goodsCatalog } from '../../../content';
import { Card } from '../kit/Card';
import { priceK } from '../money';
import { pageColours } from '../../../ui';
import { stockTexts as T } from '../texts';

const TICKETS = 'veso';

/** The levels of the ticket stand with their buying prices, the current one in red. */
export function TicketLevels({ current }: { current: number }) {
  const goods = goodsCatalog.get(TICKETS);
  return (
    <Card title={T.levels} tag={T.sellTag(goods.sellPrice)}>
      <div style={{ display: 'flex', gap: 6, alignItems: 'flex-end' }}>
        {goods.levels.map((level, i) => (
          <div key={level.name} style={{ flex: 1, textAlign: 'center' }}>
            <div
              className="bold"
              style={{
                height: 14 + 10 * i,
                borderRadius: 6,
                lineHeight: `${14 + 10 * i}px`,
                fontSize: 11,
                background: i === current ? pageColours.red : i < current ? '#e8b9a8' : '#eadfc8',
                color: i === current ? '#fff' : pageColours.ink,
              }}
            >
              {priceK(level.buyPrice)}
            </div>
            <div className="muted" style={{ fontSize: 11, marginTop: 2 }}>
              {level.name}
            </div>
          </div>
        ))}
      </div>
    </Card>
  );
}

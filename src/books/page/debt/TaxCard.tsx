import type { BooksHost } from '../BooksPage';
import type { BooksActions } from '../booksView';
import { BarRow, Bars } from '../kit/BarRow';
import { Card } from '../kit/Card';
import { money } from '../money';
import { pageColours } from '../../../ui';
import { debtTexts as T } from '../texts';
import type { TaxCardFigures } from './taxFigures';

const DOTS = 10;

/** The month's tax: the amounts due or expected, the days left, and the button that pays it. */
export function TaxCard({ card, host, actions }: { card: TaxCardFigures; host: BooksHost; actions: BooksActions }) {
  const max = Math.max(1, ...card.rows.map((r) => r.value));
  const pay = () => host.toast(actions.payTaxes() ?? T.paidTaxes);
  return (
    <Card title={T.taxMonth} tag={card.due ? T.taxDue : T.taxNotYet}>
      <Bars>
        {card.rows.map((r) => (
          <BarRow key={r.code} code={r.code} label={r.label} note={r.note} value={r.value} max={max} colour={r.colour} plain />
        ))}
      </Bars>
      <div className="foot">
        <span />
        <span>{money(card.total)}</span>
      </div>
      <div className="row">
        <span className="dots">
          {Array.from({ length: DOTS }, (_, i) => (
            <span key={i} className="dot" style={{ background: i < card.dots.lit ? card.dots.colour : (card.dots.rest ?? undefined) }} />
          ))}
        </span>
        <span className="muted">{card.text}</span>
      </div>
      <button type="button" className="btn" style={{ background: pageColours.brown, width: '100%', marginTop: 6 }} disabled={!card.button.enabled} onClick={pay}>
        {card.button.label}
      </button>
    </Card>
  );
}

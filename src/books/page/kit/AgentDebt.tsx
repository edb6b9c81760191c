import type { BooksHost } from '../BooksPage';
import type { AgentDebt } from '../booksView';
import { Card } from './Card';
import { money } from '../money';
import { pageColours } from '../../../ui';
import { stockTexts as T } from '../texts';
import { Dots } from './Dots';

const DOTS = 10;
/** From this many days left the dots turn from red to gold. */
const CLOSE_DAYS = 3;

/** The debt to the ticket agent, rounded up, and the days left before it ends the game. */
function AgentDebtLine({ debt: { owed, daysLeft: left } }: { debt: AgentDebt }) {
  const debt = Math.ceil(owed);
  return (
    <div className="row">
      <span className={debt > 0 ? 'bold red' : 'bold green'}>{money(debt)}</span>
      {left !== null && (
        <span>
          <Dots count={DOTS} lit={left <= 0 ? DOTS : left} colour={left <= CLOSE_DAYS ? pageColours.red : pageColours.gold} />{' '}
          <span className="muted">{left <= 0 ? T.overdue : T.daysLeft(left)}</span>
        </span>
      )}
    </div>
  );
}

/** A card with the agent-debt line and, while there is a debt, the button that opens the debt card. */
export function AgentDebtCard({ debt, host, title, tag, button }: { debt: AgentDebt; host: BooksHost; title: string; tag: string; button: string }) {
  return (
    <Card title={title} tag={tag}>
      <AgentDebtLine debt={debt} />
      {debt.owed > 0 && (
        <button type="button" className="btn" style={{ background: pageColours.red, marginTop: 6 }} onClick={() => host.game('debt')}>
          {button}
        </button>
      )}
    </Card>
  );
}

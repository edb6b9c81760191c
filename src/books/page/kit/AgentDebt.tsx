import type { Sim } from '../../../world';
import type { BooksHost } from '../BooksPage';
import { Card } from './Card';
import { money } from '../money';
import { colours } from '../pageStyle';
import { stockTexts as T } from '../texts';
import { Dots } from './Dots';

const DOTS = 10;
/** From this many days left the dots turn from red to gold. */
const CLOSE_DAYS = 3;

/** The debt to the ticket agent, rounded up, and the days left before it ends the game. */
export function AgentDebtLine({ sim }: { sim: Sim }) {
  const debt = Math.ceil(sim.agentDebt);
  const left = sim.debtDaysLeft();
  return (
    <div className="row">
      <span className={debt > 0 ? 'bold red' : 'bold green'}>{money(debt)}</span>
      {left !== null && (
        <span>
          <Dots count={DOTS} lit={left <= 0 ? DOTS : left} colour={left <= CLOSE_DAYS ? colours.red : colours.gold} />{' '}
          <span className="muted">{left <= 0 ? T.overdue : T.daysLeft(left)}</span>
        </span>
      )}
    </div>
  );
}

/** A card with the agent-debt line and, while there is a debt, the button that opens the debt card. */
export function AgentDebtCard({ sim, host, title, tag, button }: { sim: Sim; host: BooksHost; title: string; tag: string; button: string }) {
  return (
    <Card title={title} tag={tag}>
      <AgentDebtLine sim={sim} />
      {sim.agentDebt > 0 && (
        <button type="button" className="btn" style={{ background: colours.red, marginTop: 6 }} onClick={() => host.game('debt')}>
          {button}
        </button>
      )}
    </Card>
  );
}

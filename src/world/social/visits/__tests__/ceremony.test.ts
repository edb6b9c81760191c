import { describe, expect, it } from 'vitest';
import { checkBooks, type Sim } from '../../../index';
import { putPerson } from '../../../__tests__';
import { obligationWorld, rows, stepUntil } from '../../../business/leases/__tests__';

/** A winner at the stall with a prize to cash, the ceremony begun as the winner's visit begins it. */
function winnerCashesIn(sim: Sim, reward = 500): number {
  const winner = putPerson(sim, 'visitor', { x: sim.hero.x + 300, y: sim.config.walkY, reward, prize: 'giải ba' });
  winner.state = 'ceremony';
  sim.ceremony = { mode: 'agent', t: 0, winnerId: winner.id, reward, prize: 'giải ba', x: sim.hero.x, paid: false };
  return winner.id;
}

describe('the prize ceremony', () => {
  it('calls the agent, pays the prize once, hypes the street and ends', () => {
    const sim = obligationWorld(1000, 10);
    const before = sim.coins;
    winnerCashesIn(sim);
    const hype: number[] = [];
    sim.bus.on({ subject: 'goods', verb: 'hype' }, () => hype.push(sim.clock));
    expect(stepUntil(sim, (dt) => sim.update(dt), () => sim.ceremony === null, 61)).toBe(true);
    expect(rows(sim, 'veso.win').map((r) => [r.text, r.amount])).toEqual([['Khách đổi vé trúng giải ba: phí đổi + lì xì', 500]]);
    expect(sim.coins - before).toBeGreaterThanOrEqual(500);
    expect(hype).toHaveLength(1);
    expect(sim.hypeUntil).toBeGreaterThan(sim.clock);
    expect(sim.people.filter((p) => p.cast?.startsWith('ceremony') && p.state !== 'gone')).toEqual([]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('ends two seconds after its winner is gone, unpaid', () => {
    const sim = obligationWorld(1000, 10);
    const id = winnerCashesIn(sim);
    sim.personById(id)!.state = 'gone';
    stepUntil(sim, (dt) => sim.updateCeremony(dt), () => sim.ceremony === null, 3);
    expect([sim.ceremony, rows(sim, 'veso.win')]).toEqual([null, []]);
  });

  it('holds the tax officer’s last visit only while it runs: on day 39 he comes once it is over', () => {
    const sim = obligationWorld(0, 10);
    sim.adjust('111', '3331', 'close.vat', 'Thuế GTGT', 300);
    sim.coins += 300;
    sim.leases.from.booth = 15;
    sim.day = 31;
    sim.taxPeriod();
    expect(sim.taxes.dueDay).toBe(31);
    sim.taxes.visit = 1;
    sim.day = 39;
    const stages: number[] = [];
    const during: number[] = [];
    sim.bus.on({ subject: 'game', verb: 'taxVisit' }, (e) => (sim.ceremony ? during : stages).push(Number(e.data.stage)));
    winnerCashesIn(sim);
    const both = (dt: number) => {
      sim.updateCeremony(dt);
      sim.updateTaxVisit(dt);
    };
    expect(stepUntil(sim, both, () => sim.ceremony === null, 61)).toBe(true);
    stepUntil(sim, both, () => stages.length > 0, 5);
    expect([during, stages]).toEqual([[], [4]]);
  });
});

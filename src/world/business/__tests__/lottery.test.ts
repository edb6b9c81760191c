import { describe, expect, it, vi } from 'vitest';
import type { Sim } from '../../index';
import { winChance } from '../lottery';
import { booked, person, tradeWorld } from './tradeFixture';

/** Makes the world's draws come from the list, in order. */
function draws(sim: Sim, values: number[]): void {
  const queue = [...values];
  vi.spyOn(sim, 'rand').mockImplementation(() => queue.shift() ?? 0.99);
}

describe('drawLottery', () => {
  it.each([
    [0, 0.025],
    [3, 0.04],
    [5, 0.05],
    [10, 0.05],
  ])('after %i dry draws a ticket wins with chance %f', (dry, chance) => {
    expect(winChance(dry)).toBeCloseTo(chance, 10);
  });

  it('draws with no tickets sold, books nothing and lengthens the dry spell', () => {
    const sim = tradeWorld(0);
    sim.lottery.dry = 2;
    const emit = vi.spyOn(sim, 'emit');
    sim.drawLottery();
    expect(sim.lottery).toMatchObject({ drawn: true, dry: 3, winners: [] });
    expect(sim.ledger).toEqual([]);
    expect(emit).toHaveBeenCalledWith('goods', 'drawn', 'veso', { kind: 'veso', wins: 0, bonus: 0, x: 800, y: 936 });
  });

  it('queues each winner, pays the agent’s bonus and ends the dry spell', () => {
    const sim = tradeWorld(0);
    sim.lottery = { soldToday: 3, dry: 4, drawn: false, winners: [] };
    // A win at 0.01 (band 0.5, reward 0.5, evening 0.3 at 0.5); a loss; a win at 0.02 (band 0.97, 0.25, morning 0.8 at 0.5).
    draws(sim, [0.01, 0.5, 0.5, 0.3, 0.5, 0.9, 0.02, 0.97, 0.25, 0.8, 0.5]);
    sim.drawLottery();
    expect(sim.lottery.winners).toEqual([
      { reward: 30, prize: 'giải tám', at: 1 + 18.4 / 100 },
      { reward: 250, prize: 'giải năm', at: 2 + 10 / 100 },
    ]);
    expect(sim.lottery.dry).toBe(0);
    expect(sim.coins).toBe(110);
    expect(sim.today.rewards).toBe(110);
    expect(sim.ledger.map(booked)).toEqual([
      { kind: 'thu', key: 'veso.bonus', text: 'Đại lý thưởng quầy bán 2 vé trúng', amount: 110, dr: '111', cr: '711', doc: 'PT0001' },
    ]);
  });

  it.each<[number, string]>([
    [0.5499, 'giải tám'],
    [0.55, 'giải bảy'],
    [0.9599, 'giải sáu'],
    [0.99, 'giải năm'],
    [0.995, 'giải ba'],
  ])('a band draw of %f wins %s', (u, prize) => {
    const sim = tradeWorld(0);
    sim.lottery.soldToday = 1;
    draws(sim, [0, u, 0, 0, 0]);
    sim.drawLottery();
    expect(sim.lottery.winners[0].prize).toBe(prize);
  });

  it('doubles the reward with the repay perk', () => {
    const sim = tradeWorld(0);
    sim.lottery.soldToday = 1;
    vi.spyOn(sim, 'perk').mockImplementation((id) => id === 'ticket_repay');
    draws(sim, [0, 0.2, 1, 0, 0]);
    sim.drawLottery();
    expect(sim.lottery.winners[0].reward).toBe(80);
  });
});

describe('spawnWinner', () => {
  it('sends a visitor on foot to the stand with the reward and the ticket', () => {
    const sim = tradeWorld(0);
    const visitor = person(sim, 'visitor');
    const spawn = vi.spyOn(sim, 'spawnPerson').mockReturnValue(visitor);
    draws(sim, [0.5, 0.5, 0.5, 0.7]);
    sim.spawnWinner({ reward: 30, prize: 'giải tám', at: 1.18 });
    const [kind, def, , vehicle, , stop] = spawn.mock.calls[0];
    expect([kind, def?.vehicle, def?.passerOnly, vehicle]).toEqual(['visitor', 'bo', false, 'bo']);
    expect(Math.abs(stop! - sim.homeSpot().x)).toBe(90);
    expect(visitor).toMatchObject({ reward: 30, prize: 'giải tám', holding: 'ticket' });
  });
});

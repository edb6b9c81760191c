import { describe, expect, it } from 'vitest';
import { setHour } from '../../../__tests__';
import { balance } from '../../../business/leases/__tests__';
import { socialWorld } from '../../__tests__/socialFixture';

describe('the end of the prologue', () => {
  it('tells the debt the books hold, after a part was paid back through the debt card', () => {
    const sim = socialWorld(5000, 12);
    sim.prep = null;
    sim.prologue = { id: 've', fired: 0, collapsed: false, debt: 0, spent: 0 };
    sim.applyProBeat({ day: 1, hour: 7.4, mood: 'laugh', say: '', tickets: 1000, note: 'Lấy chịu 1.000 tờ vé' });
    const bill = sim.agentDebt;
    expect(sim.payAgent(3000)).toBe(3000);
    setHour(sim, 12);
    sim.day = 2;
    sim.prologue.fired = 99;
    const ends: unknown[] = [];
    sim.bus.on({ subject: 'game', verb: 'prologueEnd' }, (e) => ends.push(e.data));
    for (let t = 0; t < 8; t += 0.1) sim.updatePrologue(0.1);
    // The creditors took the other 2000 in the till for the agent.
    expect(sim.agentDebt).toBe(bill - 5000);
    expect(ends).toEqual([{ id: 've', debt: Math.round(sim.agentDebt + balance(sim, '3388')), spent: 0 }]);
  });
});

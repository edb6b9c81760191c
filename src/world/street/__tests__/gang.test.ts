import { describe, expect, it } from 'vitest';
import { extortionAmount } from '../gangDemand';
import { openStall, putPerson, streetAt, walk } from '../../streetLife/__tests__/streetFixture';

describe('the gang', () => {
  it.each([
    [333, 50],
    [1000, 150],
    [0, 50],
    [2345, 350],
  ])('asks %i k of cash for %i k', (cash, amount) => {
    expect(extortionAmount(cash)).toBe(amount);
  });

  it('the first member makes the demand at the hero and scares the waiting customers away', () => {
    const sim = streetAt(12);
    openStall(sim, 0, 'caphe');
    sim.coins = 1000;
    const hero = sim.hero;
    const first = putPerson(sim, 'gang', { state: 'demanding', stopX: 0, x: hero.x + 300, y: hero.y });
    const second = putPerson(sim, 'gang', { state: 'demanding', stopX: 1, x: hero.x + 400, y: hero.y });
    const buyer = putPerson(sim, 'goods', { state: 'waving', x: hero.x - 100, goodsId: 'veso' });
    walk(sim, 4);
    expect(sim.incident).toEqual({ kind: 'extortion', amount: 150, gangIds: [first.id, second.id] });
    expect(sim.angelTrouble).toEqual({ day: 1, kind: 'gang' });
    expect(first.dir).toBe(-1);
    expect(buyer.state).toBe('leaving');
    expect(buyer.angry).toBe(false);
  });
});

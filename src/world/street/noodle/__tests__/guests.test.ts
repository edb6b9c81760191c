import { describe, expect, it } from 'vitest';
import { putPerson, STEP, streetAt } from '../../__tests__/sceneFixture';
import { guestIds, hasGuests } from '../guests';

describe('the noodle cart’s guests', () => {
  it('are listed by the tables they hold, in the record’s own order, through an evening of serving', () => {
    const sim = streetAt(18.5);
    expect(sim.startNoodle()).toBe(true);
    const n = sim.noodle!;
    n.phase = 'serve';
    n.cartX = n.x + 120;
    for (const t of n.tables) t.out = true;
    n.setAt = 18.5;
    n.seen = true;
    sim.viewLeft = n.x - 540;
    sim.viewRight = n.x + 540;
    let most = 0;
    for (let e = 0; e < 240 && sim.noodle; e += STEP) {
      // Passers keep coming by, from both sides, so that the tables fill.
      if (Math.round(e / STEP) % 300 === 0) {
        for (let k = 0; k < 4; k++) putPerson(sim, 'passer', { x: n.x - 450 + 300 * k, state: 'walking', fade: 1, dir: k % 2 ? 1 : -1 });
      }
      sim.update(STEP);
      const ids = guestIds(n);
      expect(ids).toEqual(Object.keys(n.guests).map(Number));
      expect(hasGuests(n)).toBe(ids.length > 0);
      most = Math.max(most, ids.length);
    }
    expect(most).toBeGreaterThanOrEqual(3);
  });
});

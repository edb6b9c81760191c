import { describe, expect, it, vi } from 'vitest';
import type { Sim } from '../../index';
import { putPerson, setHour, STEP, streetAt } from './sceneFixture';

/** A cart set up and serving at its place near the view. */
function servingCart(h = 17): Sim {
  const sim = streetAt(h);
  expect(sim.startNoodle()).toBe(true);
  const n = sim.noodle!;
  n.phase = 'serve';
  n.cartX = n.x + 120;
  for (const t of n.tables) t.out = true;
  n.setAt = h;
  n.seen = true;
  return sim;
}

function stepCity(sim: Sim, seconds: number, until: () => boolean = () => false): number {
  let e = 0;
  while (e < seconds && !until()) {
    sim.update(STEP);
    e += STEP;
  }
  return e;
}

describe('the night noodle cart', () => {
  it('picks its family once, by a stable hash, and names the cook by her trade', () => {
    const a = streetAt(12);
    const b = streetAt(12, 99);
    const [fa, fb] = [a.noodleFamily(), b.noodleFamily()];
    expect(fa.owner?.id).toBe(fb.owner?.id);
    expect(fa.owner && a.residentsOf(fa.owner.home!).length).toBeGreaterThan(1);
    expect(a.jobOf(fa.owner!.id)).toBe('bán hủ tiếu gõ');
    if (fa.helper) expect(fa.helper.home).toBe(fa.owner!.home);
  });

  it.each([
    [15.5, 15.75],
    [15.9, 16.15],
    [16.1, -1],
  ])('a cart with no place at %s h tries again at %s', (h, next) => {
    const sim = streetAt(h);
    vi.spyOn(sim, 'noodleSpotOk').mockReturnValue(false);
    sim.noodleAt = h;
    sim.updateCityLife(STEP);
    expect(sim.noodle).toBeNull();
    expect(sim.noodleAt).toBeCloseTo(next, 5);
  });

  it('packs up and goes when the player buys the lot it stands on', () => {
    const sim = servingCart();
    const n = sim.noodle!;
    const lot = sim.slots.find((s) => s.stallId === null && s.x < n.x + 210 && s.x + sim.config.slotSpacing > n.x - 340);
    expect(lot).toBeDefined();
    lot!.stallId = 'banhmi';
    const cook = sim.personById(n.owner)!;
    sim.updateNoodle(STEP);
    expect([n.phase, cook.sayKey]).toEqual(['pack', 'noodle.yield']);
    stepCity(sim, 120, () => sim.noodle === null);
    expect(sim.noodle).toBeNull();
  });

  it('sends its guests away and packs up when a raid comes near', () => {
    const sim = servingCart();
    const n = sim.noodle!;
    const guest = putPerson(sim, 'passer', { x: n.x - 300, state: 'walking', fade: 1 });
    n.guests[guest.id] = { table: 0, phase: 'wait', t: 0, exitDir: 1 };
    n.tables[0].guest = guest.id;
    guest.cast = 'noodle';
    n.orders.push(guest.id);
    sim.raid = { phase: 'arrive', t: 0, truck: null, crew: [], fine: 0, slots: [], neighbors: [] } as unknown as Sim['raid'];
    sim.updateNoodle(STEP);
    expect([n.phase, n.orders, n.tables[0].guest, guest.cast]).toEqual(['pack', [], null, undefined]);
  });

  it('moves once into view about an hour after setting up unseen, at the latest by 17:18', () => {
    const sim = streetAt(16.9);
    // A stretch where the neighbours' goods leave the cart a place in view.
    sim.viewLeft = 4100;
    sim.viewRight = 5180;
    expect(sim.startNoodle()).toBe(true);
    const n = sim.noodle!;
    const far = n.x + 3000;
    n.x = far;
    n.cartX = far + 120;
    n.tables = n.tables.map((t) => ({ ...t, x: t.x + 3000, out: true }));
    n.phase = 'serve';
    n.setAt = 16.9;
    sim.updateNoodle(STEP);
    expect(n.phase).toBe('serve');
    setHour(sim, 17.31);
    sim.updateNoodle(STEP);
    expect(n.phase).toBe('pack');
    expect(n.moved).toBe(true);
    const to = n.moveTo!;
    expect(Math.abs(to - far)).toBeGreaterThan(700);
    stepCity(sim, 150, () => sim.noodle?.phase === 'setup');
    expect([sim.noodle?.x, sim.noodle?.phase]).toEqual([to, 'setup']);
    expect(n.seen).toBe(true);
  });

  it('with no helper in the household the cook sets the tables, serves, wipes, bins and packs by herself', () => {
    const sim = streetAt(16);
    const owner = sim.noodleFamily().owner!;
    vi.spyOn(sim, 'noodleFamily').mockReturnValue({ owner, helper: null });
    expect(sim.startNoodle()).toBe(true);
    const n = sim.noodle!;
    n.closeAt = 19;
    expect(n.helper).toBeNull();
    const seen = new Set<string>();
    let littered = false;
    stepCity(sim, 300, () => {
      // However few guests dropped anything, there is litter by a table for her to bin once she cleans.
      if (sim.noodle?.phase === 'clean' && !littered) {
        littered = true;
        sim.dropLitter(n.tables[0].x + 30, n.tables[0].y + 10);
      }
      if (sim.noodle?.job) seen.add(sim.noodle.job.kind);
      if (sim.noodle) seen.add(sim.noodle.phase);
      return sim.noodle === null;
    });
    expect(sim.noodle).toBeNull();
    expect(n.sold).toBeGreaterThan(0);
    for (const thing of ['set', 'bring', 'wipe', 'bin', 'pack', 'serve', 'clean']) expect(seen).toContain(thing);
    expect(seen).not.toContain('knock');
    expect(sim.people.filter((p) => p.cast === 'noodle' && p.state !== 'gone')).toEqual([]);
  });

  it('the cart, the bets and the party book nothing and move no cash', () => {
    const sim = servingCart(19.1);
    const n = sim.noodle!;
    sim.viewLeft = n.x - 540;
    sim.viewRight = n.x + 540;
    for (let k = 0; k < 6; k++) putPerson(sim, 'passer', { x: n.x - 500 + 200 * k, state: 'walking', fade: 1, dir: k % 2 ? 1 : -1 });
    sim.lodeTimer = STEP;
    vi.spyOn(sim, 'jobOf').mockReturnValue('chủ tiệm tạp hoá công nhân');
    const journal = vi.spyOn(sim, 'journal');
    const coins = sim.coins;
    let bets = 0;
    let party = false;
    for (let e = 0; e < 90; e += STEP) {
      sim.elapsed += STEP;
      sim.updateNoodle(STEP);
      sim.updateLode(STEP);
      sim.updateDrink(STEP);
      if (sim.lode?.phase === 'deal') bets = 1;
      if (sim.drink) party = true;
    }
    expect([n.sold > 0, bets, party]).toEqual([true, 1, true]);
    expect(journal).not.toHaveBeenCalled();
    expect(sim.coins).toBe(coins);
  });
});

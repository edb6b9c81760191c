import { describe, expect, it } from 'vitest';
import type { Person, Sim } from '../../index';
import { pinChance, putPerson, streetAt } from '../../street/__tests__/sceneFixture';
import { walk } from '../../streetLife/__tests__/streetFixture';

function sweeperIn(sim: Sim): Person {
  sim.spawnSweeper();
  return sim.people[sim.people.length - 1];
}

describe('the sweeper', () => {
  it('comes in from the right of the view in her orange and her conical hat', () => {
    const sim = streetAt(9);
    const p = sweeperIn(sim);
    expect(p).toMatchObject({ kind: 'sweeper', state: 'sweeping', x: sim.viewRight + 60, dir: -1 });
    expect(p.look).toMatchObject({ shirt: 0xf08a2e, pants: 0xf08a2e, head: 'nonla', top: 'shirt' });
  });

  it('finds a street without litter clean at once and walks off', () => {
    const sim = streetAt(9);
    sim.litter = [];
    const p = sweeperIn(sim);
    walk(sim, 1);
    expect(sim.sweptAt).toBeCloseTo(sim.hour, 6);
    expect(p.x).toBeLessThan(sim.viewRight + 60);
  });

  it.each([
    ['gives', 0.5, true],
    ['skips', 0.6, false],
  ])('%s her class to the kids around her once a visit (chance 0.55)', (_name, r, classes) => {
    const sim = streetAt(9);
    const p = sweeperIn(sim);
    p.x = 900;
    const kids = [0, 1, 2].map((i) => putPerson(sim, 'passer', { body: 'kid', x: 1000 + 40 * i, state: 'walking' }));
    pinChance(sim, r);
    expect(sim.sweeperKungfu(p, 0.01)).toBe(classes);
    expect(p.kfTaught).toBe(true);
    expect(kids.every((k) => k.cast === (classes ? 'event' : undefined))).toBe(true);
    if (!classes) return;
    for (let t = 0; t < 16; t += 0.1) sim.sweeperKungfu(p, 0.1);
    expect(p.kf).toBeUndefined();
    expect(kids.map((k) => k.cast)).toEqual([undefined, undefined, undefined]);
    expect(sim.sweeperKungfu(p, 0.01)).toBe(false);
  });

  it('sweeps the litter where she lands after a leap, into the nearest bin', () => {
    const sim = streetAt(9);
    const p = sweeperIn(sim);
    sim.ensureBins();
    const y = sim.config.walkY;
    sim.litter = [{ id: 9001, x: 1000, y, kind: 0, claimed: false }];
    Object.assign(p, { x: 1300, y, dir: -1, kfTaught: true });
    p.kf = { mode: 'jump', t: 0, x0: 1300, y0: y, x1: 1000, y1: y, kids: [] };
    const bin = sim.nearestBin(1000);
    const before = bin?.fill ?? 0;
    const flew: number[] = [];
    sim.bus.on({ subject: 'game', verb: 'kungfuTrash' }, (e) => flew.push(Number(e.data.x)));
    for (let t = 0; t < 2; t += 0.05) sim.sweeperKungfu(p, 0.05);
    expect(sim.litter).toEqual([]);
    expect(bin?.fill).toBeCloseTo(before + 0.04, 9);
    expect(flew).toHaveLength(1);
    expect(p.kf).toBeUndefined();
  });
});

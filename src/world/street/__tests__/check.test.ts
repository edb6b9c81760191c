import { describe, expect, it } from 'vitest';
import type { Person, Sim, Vehicle } from '../../index';
import { pinChance, putPerson, putVehicle, STEP, streetAt } from './sceneFixture';
import { putRider } from '../../streetLife/__tests__/streetFixture';

/** A directing officer at x 1000 and a rider on that vehicle kind coming toward him. */
function roadside(defId: string): { sim: Sim; cop: Person; v: Vehicle; rider: Person } {
  const sim = streetAt(10);
  sim.elapsed = 100;
  const cop = putPerson(sim, 'police', { state: 'directing', wait: 9999, x: 1000, y: sim.config.curbY + 40 });
  const v = putVehicle(sim, defId, { dir: -1, x: 1800 });
  const rider = putRider(sim, 'passer', v);
  return { sim, cop, v, rider };
}

function run(sim: Sim, seconds: number, until: () => boolean = () => false): void {
  for (let t = 0; t < seconds && !until(); t += STEP) {
    sim.elapsed += STEP;
    sim.updateVehicles(STEP);
    sim.updatePeople(STEP);
    if (sim.check) sim.updateCheck(STEP);
  }
}

describe('the roadside check', () => {
  it.each([
    ['xemay', 0.49, 'ok'],
    ['xemay', 0.5, 'fine'],
    ['xemay', 0.779, 'fine'],
    ['xemay', 0.78, 'impound'],
    ['oto', 0.78, 'fine'],
    ['oto', 0.999, 'fine'],
  ])('stops a %s and with a draw of %f decides "%s"; a car is never impounded', (defId, draw, outcome) => {
    const { sim, cop, v } = roadside(defId);
    pinChance(sim, draw);
    sim.maybeTrafficCheck(cop, 100);
    expect(sim.check).toMatchObject({ veh: v.id, outcome, car: defId === 'oto', phase: 'pull' });
    expect(cop.cast).toBe('check');
    expect(v.targetX).not.toBeNull();
  });

  it('starts none during the cool-down or with no vehicle in reach', () => {
    const { sim, cop, v } = roadside('xemay');
    pinChance(sim, 0);
    sim.checkCool = sim.elapsed + 1;
    sim.maybeTrafficCheck(cop, 100);
    expect(sim.check).toBeNull();
    sim.checkCool = 0;
    v.x = 1300;
    sim.maybeTrafficCheck(cop, 100);
    expect(sim.check).toBeNull();
  });

  it('an impounded rider and his kid ride away on the truck with the bike, and the officer goes back to directing', () => {
    const { sim, cop, v, rider } = roadside('xemay');
    const kid = sim.addPillion(v, true);
    if (!kid) throw new Error('no pillion');
    rider.female = false;
    pinChance(sim, 0.9);
    sim.maybeTrafficCheck(cop, 100);
    const spied = sim.rand as unknown as { mockRestore: () => void };
    spied.mockRestore();
    const phases = new Set<string>();
    const said = new Set<string>();
    run(sim, 240, () => {
      if (sim.check) phases.add(sim.check.phase);
      if (kid.sayKey) said.add(kid.sayKey);
      return sim.check === null;
    });
    expect([...phases]).toEqual(['pull', 'walk', 'papers', 'argue', 'call', 'load', 'haul']);
    expect(said.has('arrest.kidCry')).toBe(true);
    expect([rider.state, kid.state, v.state]).toEqual(['gone', 'gone', 'gone']);
    expect([cop.cast, cop.state]).toEqual([undefined, 'directing']);
  });

  it('a vehicle that does not park within 14 s is let go', () => {
    const { sim, cop, v } = roadside('xemay');
    pinChance(sim, 0.1);
    sim.maybeTrafficCheck(cop, 100);
    v.scripted = true;
    run(sim, 14.2);
    expect(sim.check).toBeNull();
    expect(cop.cast).toBeUndefined();
  });
});

describe('the patrol', () => {
  it('sends one traffic officer at a time', () => {
    const sim = streetAt(10);
    expect(sim.spawnPolice()).toBe(true);
    expect(sim.spawnPolice()).toBe(false);
    const officer = sim.people.find((p) => p.kind === 'police');
    expect([officer?.name, officer?.look.top, sim.vehicleById(officer?.vehicleId)?.model]).toEqual(['CSGT', 'csgt', 'wave']);
  });
});

import { describe, expect, it } from 'vitest';
import type { Person, Sim } from '../../index';
import { gangChance, GANG_PAID_TEXT } from '../extortion/gangVisit';
import { pinChance, putPerson, putVehicle, STEP, streetAt } from './sceneFixture';

/** A demand of `amount` open at the hero by three gang members beside him. */
function demanded(amount: number, cash = 1000): { sim: Sim; gang: Person[] } {
  const sim = streetAt(12);
  sim.coins = cash;
  const gang = [0, 1, 2].map((k) =>
    putPerson(sim, 'gang', { state: 'demanding', stopX: k, onSpot: true, x: sim.hero.x + 90 + 60 * k, y: sim.hero.y }),
  );
  sim.incident = { kind: 'extortion', amount, gangIds: gang.map((p) => p.id) };
  return { sim, gang };
}

/** Steps the street (people, vehicles and scenes) for that long. */
function run(sim: Sim, seconds: number, until: () => boolean = () => false): void {
  for (let t = 0; t < seconds && !until(); t += STEP) {
    sim.elapsed += STEP;
    sim.updateVehicles(STEP);
    sim.updatePeople(STEP);
    sim.updateScenes(STEP);
    sim.heroGangFight(STEP);
  }
}

describe('the gang visit', () => {
  it.each([
    ['two payments', 2, 0, 0.36],
    ['one refusal', 0, 1, 1.5],
    ['a payment and a refusal', 1, 1, 0.9],
  ])('%s scale the chance to %f of it', (_name, paid, refused, share) => {
    expect(gangChance(2, paid, refused, false) / gangChance(2, 0, 0, false)).toBeCloseTo(share, 6);
  });

  it('caps the chance at a half and cuts it to 0.4 with the silent perk', () => {
    expect(gangChance(40, 0, 3, false)).toBe(0.5);
    expect(gangChance(2, 0, 0, true) / gangChance(2, 0, 0, false)).toBeCloseTo(0.4, 6);
  });

  it.each([
    [2, 0, false],
    [3, 0, true],
    [5, 9, false],
    [8, 9, false],
    [9, 9, true],
  ])('on day %i with lastDay %i plans a visit: %s', (day, lastDay, planned) => {
    const sim = streetAt(7);
    pinChance(sim, 0);
    sim.day = day;
    sim.gang.lastDay = lastDay;
    sim.scheduleGang();
    expect(sim.gang.todayAt).toBe(planned ? 9 : -1);
  });

  it('sends three members on motorbikes in from the right, the leader on an SH', () => {
    const sim = streetAt(10);
    sim.spawnGang();
    const gang = sim.people.filter((p) => p.kind === 'gang');
    expect(gang).toHaveLength(3);
    const bikes = gang.map((p) => sim.vehicleById(p.vehicleId));
    expect(bikes.map((v) => v?.model)).toEqual(gang.map((p) => (p.stopX === 0 ? 'sh' : 'exciter')));
    // Each stops in a place of its own: at the kerb, or double-parked beside it.
    expect(new Set(bikes.map((v) => `${v?.targetX}${v?.doubleParked ? ' in the lane' : ''}`)).size).toBe(3);
    expect(bikes.every((v) => v && v.dir === -1 && v.x > sim.viewRight)).toBe(true);
    expect(sim.gang.lastDay).toBe(sim.day);
  });
});

describe('a due visit', () => {
  it('reaches the hero past a full kerb: the bikes double-park by the corner and the leader makes the demand', () => {
    const sim = streetAt(10);
    sim.day = 6;
    for (let x = 900; x <= 2000; x += 400) putVehicle(sim, 'oto', { x, targetX: x, y: sim.config.parkY, dir: -1, state: 'parked', speed: 0 });
    sim.spawnGang();
    const bikes = sim.people.filter((p) => p.kind === 'gang').map((p) => sim.vehicleById(p.vehicleId));
    expect(bikes.map((v) => v?.doubleParked)).toEqual([true, true, true]);
    expect(sim.gang.lastDay).toBe(6);
    run(sim, 90, () => sim.incident !== null);
    expect(sim.incident).toMatchObject({ kind: 'extortion', gangIds: sim.people.filter((p) => p.kind === 'gang').map((p) => p.id) });
  });

  it.each([
    ['the leader', 0],
    ['the last member', 2],
  ])('makes one demand, by the leader, when %s rides in well after the others', (_who, late) => {
    const sim = streetAt(10);
    sim.spawnGang();
    const gang = sim.people.filter((p) => p.kind === 'gang');
    const leader = gang[0];
    // Held up in traffic far behind the others.
    const lateBike = sim.vehicleById(gang[late].vehicleId);
    if (lateBike) lateBike.x += 3000;
    const demands: boolean[] = [];
    sim.bus.on({ subject: 'game', verb: 'extortion' }, () => void demands.push(leader.onSpot === true));
    run(sim, 240, () => {
      if (sim.incident) sim.resolveIncident(true);
      return gang.every((p) => p.state === 'gone');
    });
    expect(demands).toEqual([true]);
    expect(sim.gang.paid).toBe(1);
    expect(gang.map((p) => p.state)).toEqual(['gone', 'gone', 'gone']);
  });

  it('that cannot reach the street does not count as the last visit', () => {
    const sim = streetAt(10);
    sim.day = 6;
    sim.gang.lastDay = 2;
    // The bikes would come in just beyond a view at the street's far left, before the first spot past the corner.
    sim.viewLeft = -1080;
    sim.viewRight = 0;
    sim.spawnGang();
    expect(sim.people.filter((p) => p.kind === 'gang')).toEqual([]);
    expect(sim.gang.lastDay).toBe(2);
  });
});

describe('the answer to the demand', () => {
  it('paying takes the amount out of the cash with one entry, and the gang rides off', () => {
    const { sim, gang } = demanded(150);
    const before = sim.ledger.length;
    sim.resolveIncident(true);
    expect(sim.coins).toBe(850);
    expect(sim.ledger.slice(before)).toMatchObject([{ kind: 'chi', key: 'gang', amount: 150, text: GANG_PAID_TEXT }]);
    expect(sim.gang.paid).toBe(1);
    expect(sim.incident).toBeNull();
    expect(gang.map((p) => p.state)).toEqual(['back', 'back', 'back']);
  });

  it('pays at most the cash there is', () => {
    const { sim } = demanded(50, 30);
    sim.resolveIncident(true);
    expect(sim.coins).toBe(0);
    expect(sim.ledger.at(-1)).toMatchObject({ amount: 30 });
  });

  it('refusing scares the customers for the rest of the day only', () => {
    const { sim } = demanded(150);
    sim.resolveIncident(false);
    expect(sim.coins).toBe(1000);
    expect(sim.gang.refused).toBe(1);
    expect(sim.scaredUntil).toBe(sim.config.dayLength);
    sim.phase = 'summary';
    sim.startDay();
    expect(sim.scaredUntil).toBe(-1);
  });

  it('ignores an answer with no demand open', () => {
    const sim = streetAt(12);
    sim.coins = 500;
    sim.resolveIncident(true);
    expect(sim.coins).toBe(500);
    expect(sim.gangFight).toBeNull();
  });
});

describe('the gang fight', () => {
  it('ends with the gang and their bikes taken away, five quiet days and the count of refusals up', () => {
    const { sim, gang } = demanded(150);
    const bikes = gang.map((p, k) => {
      const bike = putVehicle(sim, 'xemay', { x: 1040 + 240 * k, targetX: 1040 + 240 * k, dir: -1, state: 'parked', speed: 0, riderId: p.id });
      p.vehicleId = bike.id;
      return bike;
    });
    sim.resolveIncident('police');
    expect(sim.gangFight?.phase).toBe('call');
    expect(sim.vehicleById(sim.gangFight?.truck)?.defId).toBe('xecanhsat');
    const phases = new Set<string>();
    run(sim, 200, () => {
      if (sim.gangFight) phases.add(sim.gangFight.phase);
      return sim.gangFight === null;
    });
    expect([...phases]).toEqual(['call', 'fight', 'police', 'load', 'leave']);
    expect(gang.every((p) => p.state === 'gone')).toBe(true);
    expect(bikes.map((v) => v.state)).toEqual(['gone', 'gone', 'gone']);
    expect(sim.gang.lastDay).toBe(sim.day + 5);
    expect(sim.gang.refused).toBe(1);
    expect(sim.coins).toBe(1000);
    sim.day += 4;
    expect(gangChance(sim.day - sim.gang.lastDay, 0, 1, false)).toBeLessThanOrEqual(0);
  });

  it('the gang runs off by itself when no officers come in 70 s of fighting, the one with a bike on it', () => {
    const { sim, gang } = demanded(150);
    const bike = putVehicle(sim, 'xemay', { x: 1040, targetX: 1040, dir: -1, state: 'parked', speed: 0, riderId: gang[0].id });
    gang[0].vehicleId = bike.id;
    sim.resolveIncident('police');
    const truck = sim.vehicleById(sim.gangFight?.truck);
    if (truck) truck.state = 'gone';
    run(sim, 72.5);
    expect(sim.gangFight?.phase).toBe('fight');
    run(sim, 1);
    expect(sim.gangFight).toBeNull();
    expect(gang.map((p) => [p.state, p.cast])).toEqual([['back', undefined], ['leaving', undefined], ['leaving', undefined]]);
    expect(sim.gang.lastDay).not.toBe(sim.day + 5);
    run(sim, 30, () => bike.state !== 'parked');
    expect([bike.state, gang[0].mounted]).toEqual(['moving', true]);
  });
});

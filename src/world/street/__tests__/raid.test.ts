import { describe, expect, it } from 'vitest';
import type { Sim } from '../../index';
import { RAID_FINE_TEXT } from '../raid/raidAnswer';
import { raidFine } from '../raid/raidStart';
import { openStall, pinChance, putVehicle, STEP, streetAt } from './sceneFixture';

/** A street at 10:00 whose first lot has a shop-tier stall (three tables) with its tables and sign out. */
function raided(tables: number, sign: boolean, cash = 1000): Sim {
  const sim = streetAt(10);
  sim.day = 5;
  sim.coins = cash;
  openStall(sim, 0, 'caphe', { tier: 3, tablesOut: tables, standee: sign });
  return sim;
}

function run(sim: Sim, seconds: number, until: () => boolean): void {
  for (let t = 0; t < seconds && !until(); t += STEP) {
    sim.elapsed += STEP;
    sim.updateVehicles(STEP);
    sim.updatePeople(STEP);
    sim.updateRaid(STEP);
  }
}

/** Starts the raid and steps it to the card. */
function atChoice(sim: Sim): void {
  sim.startRaid();
  run(sim, 120, () => sim.raid?.phase === 'choice');
  expect(sim.raid?.phase).toBe('choice');
}

describe('the raid plan', () => {
  it.each([
    [1, 0, false],
    [3, 0, false],
    [4, 0, true],
    [6, 6, false],
    [7, 6, true],
  ])('on day %i with the quiet kept to day %i plans a raid: %s', (day, quiet, planned) => {
    const sim = raided(0, false);
    pinChance(sim, 0);
    sim.day = day;
    sim.planRaidQuiet = quiet;
    sim.planRaid();
    expect(sim.raidPlan).toEqual(planned ? { day, at: 9, warned: false } : null);
  });

  it('plans none when the only stall stands in a building', () => {
    const sim = raided(0, false);
    openStall(sim, 0, 'caphe', { tier: 4 });
    pinChance(sim, 0);
    sim.planRaid();
    expect(sim.raidPlan).toBeNull();
  });

  it.each([
    [false, 0.149, true],
    [false, 0.15, false],
    [true, 0.074, true],
    [true, 0.075, false],
  ])('with the tip-off perk %s a draw of %f plans a raid: %s', (perk, draw, planned) => {
    const sim = raided(0, false);
    pinChance(sim, draw);
    sim.perk = (id: string) => perk && id === 'attic_turn';
    sim.planRaid();
    expect(sim.raidPlan !== null).toBe(planned);
  });
});

describe('the raid', () => {
  it.each([
    [3, 1, 370],
    [0, 1, 190],
    [2, 0, 270],
  ])('fines %i tables and %i signs %i k', (tables, signs, fine) => {
    expect(raidFine(tables, signs)).toBe(fine);
  });

  it('paying the fine books it with its paper, keeps the tables and hurts the landlord', () => {
    const sim = raided(3, true);
    atChoice(sim);
    expect(sim.raid?.fine).toBe(370);
    const hurt: number[] = [];
    sim.landlordHurt = (slot: number, amount: number) => void hurt.push(slot, amount);
    const before = sim.ledger.length;
    sim.resolveRaid('fine');
    expect(sim.coins).toBe(630);
    expect(sim.ledger.slice(before)).toMatchObject([{ kind: 'chi', key: 'raid', amount: 370, text: RAID_FINE_TEXT }]);
    expect(sim.papers.at(-1)).toMatchObject({
      kind: 'fine',
      org: 'Đội trật tự đô thị phường',
      title: 'Quyết định xử phạt vi phạm hành chính (lấn chiếm vỉa hè)',
      amount: 370,
      note: 'Nộp phạt tại chỗ, có biên lai',
      day: 5,
    });
    expect(hurt).toEqual([0, 3]);
    run(sim, 60, () => sim.raid === null);
    expect(sim.raid).toBeNull();
    expect(sim.slots[0].tablesOut).toBe(3);
    expect(sim.tableCount(sim.slots[0])).toBeGreaterThan(0);
  });

  it('comes to a kerb full of parked cars: the truck double-parks by the stall with its hazard lights on, and leaves', () => {
    const sim = raided(3, true);
    for (let x = 900; x <= 2400; x += 400) putVehicle(sim, 'oto', { x, targetX: x, y: sim.config.parkY, dir: -1, state: 'parked', speed: 0 });
    atChoice(sim);
    const truck = sim.vehicleById(sim.raid?.truck);
    expect(truck).toMatchObject({ state: 'parked', y: sim.config.laneFarY, doubleParked: true, blink: true });
    expect(Math.abs((truck?.x ?? 0) - sim.counterX(sim.slots[0]))).toBeLessThan(600);
    sim.resolveRaid('fine');
    run(sim, 60, () => sim.raid === null);
    expect(sim.raid).toBeNull();
    expect(truck?.state).not.toBe('parked');
  });

  it('a fine above the cash takes all the cash, and the paper says what was paid', () => {
    const sim = raided(3, true, 200);
    atChoice(sim);
    sim.resolveRaid('bribe');
    expect(sim.coins).toBe(0);
    expect(sim.papers.at(-1)?.amount).toBe(200);
    expect(sim.raid?.result).toBe('fine');
  });

  it('refusing carries the tables off and seizes tables and sign for 5 days', () => {
    const sim = raided(3, true);
    atChoice(sim);
    const rep = sim.rep(0);
    sim.resolveRaid('refuse');
    expect(sim.coins).toBe(1000);
    expect(sim.rep(0)).toBeCloseTo(rep - 0.15, 6);
    expect(sim.slots[0]).toMatchObject({ seizedUntil: 10, standeeSeizedUntil: 10 });
    run(sim, 120, () => sim.raid === null);
    expect(sim.raid).toBeNull();
    expect(sim.slots[0].tablesOut).toBe(0);
    expect([sim.tableCount(sim.slots[0]), sim.standeeOut(sim.slots[0])]).toEqual([0, false]);
    sim.day = 10;
    expect(sim.tableCount(sim.slots[0])).toBeGreaterThan(0);
    expect(sim.standeeOut(sim.slots[0])).toBe(true);
  });

  it('answers only while the card is open', () => {
    const sim = raided(3, true);
    sim.startRaid();
    sim.resolveRaid('fine');
    expect(sim.coins).toBe(1000);
    expect(sim.raid?.phase).toBe('arrive');
  });

  it('packed stalls pass clean: the hero says so and the lots unpack within the hour', () => {
    const sim = raided(3, true);
    sim.packUp(true);
    sim.raid = null;
    for (const h of sim.houses()) sim.gearState(h.key).packed = true;
    sim.hero.sayTimer = 0;
    sim.startRaid();
    expect(sim.hero.sayKey).toBe('raid.cleanPass');
    expect(sim.raid).toBeNull();
    expect(sim.unpackLater).toBeCloseTo(10.8, 6);
  });

  it('hauls a neighbour’s goods and keeps them seized for 3 days', () => {
    const sim = streetAt(10);
    sim.day = 5;
    const house = sim.houses(sim.viewLeft, sim.viewRight + 900).find((h) => sim.gearOf(h).some((_, i) => sim.gearOut(h, i)));
    expect(house).toBeDefined();
    if (!house) return;
    sim.startRaid();
    run(sim, 240, () => sim.raid === null);
    expect(sim.raid).toBeNull();
    expect(sim.gearState(house.key).seizedUntil).toBe(8);
    expect(sim.gearOf(house).some((_, i) => sim.gearOut(house, i))).toBe(false);
    sim.day = 8;
    expect(sim.gearOut(house, 0)).toBe(true);
  });
});

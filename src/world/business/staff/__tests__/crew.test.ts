import { describe, expect, it, vi } from 'vitest';
import type { Sim } from '../../../index';
import { STEP } from '../../../__tests__';
import { bookProblems, openStall, recordEvents, stepUntil, tradeWorld } from './staffFixture';

const LONG = 60_000;
const handover = new Set(['covered', 'unveil', 'sweep', 'chairs']);

/**
 * A world whose hero stays out of the way and whose secrets keep quiet (a
 * witnessed clue's cut-scene holds the street), so the crew and the clock decide.
 */
function crewWorld(): Sim {
  const sim = tradeWorld(20000, 8);
  vi.spyOn(sim, 'updateHero').mockImplementation(() => {});
  vi.spyOn(sim, 'updateSecrets').mockImplementation(() => {});
  return sim;
}

describe('a build crew', () => {
  it.each([
    ['a new cart', (sim: Sim) => sim.buildStall(0, 'xoi'), 1, ['delivered']],
    [
      'an umbrella upgrade',
      (sim: Sim) => {
        openStall(sim, 0, 'xoi', 1);
        return sim.upgradeStall(0);
      },
      2,
      ['delivered', 'upgraded'],
    ],
    [
      'a shop built on the spot',
      (sim: Sim) => {
        openStall(sim, 0, 'xoi', 2);
        return sim.upgradeStall(0);
      },
      3,
      ['upgraded'],
    ],
  ])(
    'brings %s by truck and reaches the hand-over',
    (_, order, tier, stallEvents) => {
      const sim = crewWorld();
      const events = recordEvents(sim);
      expect(order(sim)).toBeNull();
      const slot = sim.slots[0];
      stepUntil(sim, () => handover.has(slot.setup?.phase ?? ''), 90);
      expect(slot.setup?.phase).toMatch(/covered|unveil|sweep|chairs/);
      expect(slot.tier).toBe(tier);
      expect(slot.setup?.showTier).toBeUndefined();
      const truck = sim.vehicleById(slot.setup?.truck ?? null);
      expect(truck).toMatchObject({ defId: 'xetai', model: 'truck' });
      expect(slot.setup?.porters).toHaveLength(2);
      const seen = events.filter((e) => e.subject === 'stall' && ['delivered', 'upgraded'].includes(e.verb));
      expect(seen.map((e) => e.verb)).toEqual(stallEvents);
    },
    LONG,
  );

  it('with nobody to receive the lot, unveils, sweeps and sets the tables, then waits for the bill until the time limit pays it', () => {
    const sim = crewWorld();
    const events = recordEvents(sim);
    sim.buildStall(0, 'xoi');
    const slot = sim.slots[0];
    const setup = slot.setup;
    stepUntil(sim, () => Boolean(setup?.crewDone), 90);
    expect(setup?.cover).toBe(0);
    expect(slot.tablesOut).toBe(sim.tableCount(slot));
    expect(sim.setupUnpaid(slot)).toBe(true);
    stepUntil(sim, () => slot.setup === null, sim.setupLimit(slot) + 70);
    expect(slot.setup).toBeNull();
    expect(setup?.bill).toMatchObject({ paid: true, by: 'auto' });
    expect(events.filter((e) => e.subject === 'stall' && e.verb === 'opened')).toHaveLength(1);
    expect(sim.ledger.some((e) => e.text === 'Thuê chỗ + mở Gánh xôi sáng — trả lúc nhận bàn giao')).toBe(true);
    expect(bookProblems(sim)).toEqual([]);
  }, LONG);

  it('still raises the tier when its porters are lost before they hauled the old stand away', () => {
    const sim = crewWorld();
    openStall(sim, 0, 'xoi', 1);
    sim.upgradeStall(0);
    const slot = sim.slots[0];
    stepUntil(sim, () => slot.setup?.phase === 'haul', 30);
    for (const id of slot.setup?.porters ?? []) {
      const porter = sim.personById(id);
      if (porter) porter.state = 'gone';
    }
    sim.update(STEP);
    expect(slot.setup?.phase).toBe('covered');
    expect(slot.tier).toBe(2);
  }, LONG);

  it('forced open, a front tier takes its house off the vacated list as a finished haul does', () => {
    const sim = crewWorld();
    openStall(sim, 0, 'xoi', 2);
    sim.vacateHouse(0);
    const key = sim.houseAtSlot(0)?.key;
    expect(sim.vacated).toContain(key);
    sim.upgradeStall(0);
    const slot = sim.slots[0];
    sim.forceOpen(slot);
    expect(slot.tier).toBe(3);
    expect(sim.vacated).not.toContain(key);
  });

  it('parks at the rounded spot when no place comes free within 3 s', () => {
    const sim = crewWorld();
    vi.spyOn(sim, 'parkSpot').mockReturnValue(null);
    sim.buildStall(0, 'xoi');
    const slot = sim.slots[0];
    stepUntil(sim, () => slot.setup?.truck !== null, 5);
    const truck = sim.vehicleById(slot.setup?.truck ?? null);
    expect(truck?.targetX).toBe(Math.ceil((sim.counterX(slot) + 60) / 40) * 40);
    expect(slot.setup?.age).toBeGreaterThanOrEqual(3);
  });
});

import { describe, expect, it } from 'vitest';
import { putPerson } from '../../../__tests__';
import { streetJobs } from '../jobTables';
import { socialWorld, staffAtWork } from '../../__tests__/socialFixture';

describe('the occupation book', () => {
  const sim = socialWorld();
  const book = sim.jobs;

  it('is the same for the same residents, whatever the world’s seed, and gives everyone a job', () => {
    expect(Object.keys(book.job)).toHaveLength(2500);
    expect(socialWorld(1000, 9, 7).jobs).toEqual(book);
  });

  it('fills the street jobs from residents without a home, elders only as sweepers, carriers and scrap buyers', () => {
    for (const row of streetJobs) {
      const holders = book.pool[row.key].map((id) => sim.resident(id)!);
      expect(holders.length).toBeLessThanOrEqual(row.people);
      for (const r of holders) {
        expect(r.home).toBeNull();
        expect(book.job[r.id]).toBe(row.job);
        if (row.sex !== 'any') expect(r.female).toBe(row.sex === 'women');
        if (r.age === 'elder') expect(['sweeper', 'ganh', 'vechai']).toContain(row.key);
      }
    }
    expect(book.pool.cop.length).toBe(12);
  });

  it('names the keeper and the helper of a shop house by its shop', () => {
    const house = sim.houses(0, 30000).find((h) => h.use !== 'home' && sim.residentsOf(h.key).filter((r) => r.age === 'adult').length >= 2)!;
    const [keeper, helper] = sim.residentsOf(house.key).filter((r) => r.age === 'adult');
    const shop = `tiệm ${house.shop.sign.toLowerCase()}`;
    expect([sim.jobOf(keeper.id), sim.jobOf(helper.id)]).toEqual([`chủ ${shop}`, `phụ ${shop}`]);
  });

  it('tells what staff, the core cast and circle people do, live', () => {
    const worker = staffAtWork(sim, { rid: 30 });
    sim.slots[0].stallId = 'xoi';
    expect(sim.jobOf(30)).toBe('nhân viên xôi của bạn');
    worker.slot = null;
    expect(sim.jobOf(30)).toBe('nhân viên vé số của bạn');
    sim.workers = [];
    expect(sim.jobOf(30)).toBe(book.job[30]);
    expect(sim.jobOf(9004)).toBe('nhân viên Tổng công ty Vé số Việt Nam (chị Hai đại lý)');
    expect(sim.jobOf(2501)).toBe(sim.circleOf(2501)!.title);
  });

  it('binds a street figure to a free holder of its job, and leaves it be when all are out', () => {
    const world = socialWorld();
    const pool = world.jobs.pool.sweeper;
    const sweeper = putPerson(world, 'sweeper', { rid: undefined });
    world.bindRole(sweeper, 'sweeper');
    expect(pool).toContain(sweeper.rid);
    expect(world.resident(sweeper.rid!)!.name).toBe(sweeper.name);
    for (const rid of pool) putPerson(world, 'passer', { rid });
    const late = putPerson(world, 'sweeper', { rid: undefined });
    world.bindRole(late, 'sweeper');
    expect(late.rid).toBeUndefined();
  });
});

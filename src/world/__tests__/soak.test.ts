import { describe, expect, it } from 'vitest';
import { Sim } from '../index';
import { dailyBookCheck, tendStall } from './playerRun';
import { STEP, WHOLE_DAYS } from './worldFixture';

// The player's business run by the world's own step: the street opened and a
// stall built on day 1, its staff hired once it is handed over, and from then
// on the hero, the staff, the customers, the suppliers and the landlords do
// what they do. Every change of cash or debt they make is booked by the
// operations the game uses, and the books must equal the world after every
// day without the reconciliation ever correcting them.

const SEED = 20260925;
const DAYS = 2;
const STALL = 'xoi';
const STAFF = 2;
const SEED_MONEY = 3000;
/** Rent for the stand and the lot falls due on this day instead of a month in. */
const RENT_DAY = 2;

function playerWorld(): Sim {
  const sim = new Sim(undefined, SEED);
  sim.questsDone.add('veso.man1');
  sim.receive('invest', 'Nhà đầu tư rót vốn · Vốn mồi khởi nghiệp', SEED_MONEY);
  expect(sim.buildStall(0, STALL)).toBeNull();
  for (const place of sim.leasePlaces()) sim.leases.from[place] = RENT_DAY - Sim.LEASE_DAYS;
  // As the boot code does for a new game.
  sim.reconcileBooks();
  return sim;
}

describe('soak', () => {
  it('keeps the books equal to the world after every day of trade', () => {
    const sim = playerWorld();
    const booksOfTheDay = dailyBookCheck(sim);
    const problems: string[] = [];
    while (sim.day <= DAYS && !sim.gameOver) {
      sim.update(STEP);
      tendStall(sim, STAFF);
      if (sim.phase !== 'summary') continue;
      problems.push(...booksOfTheDay());
      sim.startDay();
    }
    expect(problems).toEqual([]);
    expect(sim.gameOver).toBeNull();
  }, WHOLE_DAYS);
});

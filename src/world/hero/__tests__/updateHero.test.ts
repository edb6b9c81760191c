import { describe, expect, it, vi } from 'vitest';
import { dialogueLines } from '../../../content';
import { heroWorld, holding, waving } from './heroFixture';

const STEP = 1 / 60;

function steps(sim: ReturnType<typeof heroWorld>, seconds: number): void {
  for (let i = 0; i < Math.round(seconds / STEP); i++) sim.updateHero(STEP);
}

/** The hero at home with tickets in hand and nothing in his bubble. */
function idleHero(): ReturnType<typeof heroWorld> {
  const sim = heroWorld();
  holding(sim, 8);
  sim.hero.say = null;
  sim.hero.sayTimer = 0;
  return sim;
}

describe('the hero’s step', () => {
  it('at home with nothing to do he shouts every 7 s, but never in the day’s summary', () => {
    const sim = idleHero();
    steps(sim, 6.9);
    expect(sim.hero.say).toBeNull();
    steps(sim, 0.2);
    expect(sim.hero.sayKey).toBe('hero.shout');
    expect(dialogueLines.get('hero.shout').texts).toContain(sim.hero.say);
    expect(sim.hero.dir).toBe(-1);

    const quiet = idleHero();
    quiet.phase = 'summary';
    steps(quiet, 15);
    expect(quiet.hero.say).toBeNull();
  });

  it('a hand-over due at another lot interrupts a sale and the buyer waits again', () => {
    const sim = heroWorld();
    holding(sim, 5);
    const buyer = waving(sim, sim.hero.x + 90);
    steps(sim, 1);
    expect(sim.hero.task).toEqual({ kind: 'sell', personId: buyer.id });
    expect(buyer.state).toBe('buying');
    const lot = sim.slots[1];
    lot.stallId = 'banhmi';
    lot.setup = { phase: 'covered', t: 0, truck: null, porters: [], cover: 1, cx: 0, cy: 0 };
    vi.mocked(sim.handoverDue).mockImplementation((slot) => slot === lot);
    sim.updateHero(STEP);
    expect(sim.hero.task).toEqual({ kind: 'setup', slot: 1 });
    expect(buyer.state).toBe('waving');
  });

  it('a sale runs the goods’ serving steps and then sells from the hand', () => {
    const sim = heroWorld();
    holding(sim, 5);
    const buyer = waving(sim, sim.hero.x + 90);
    const completeSale = vi.spyOn(sim, 'completeSale');
    steps(sim, 12);
    expect(completeSale).toHaveBeenCalledWith(buyer, true);
    expect(sim.count('goods/sold')).toBe(1);
    expect(buyer.state).not.toBe('waving');
  });

  it('the reply to a visitor comes after its delay', () => {
    const sim = idleHero();
    sim.heroReply = 1.2;
    steps(sim, 1.1);
    expect(sim.hero.say).toBeNull();
    steps(sim, 0.2);
    expect(sim.hero.sayKey).toBe('hero.chat');
  });

  it('a refill takes tickets from the cabinet up to the hand’s carry', () => {
    const sim = heroWorld();
    holding(sim, 3);
    sim.stock.set('veso', 20);
    steps(sim, 6);
    expect([sim.hero.carried.get('veso'), sim.stock.get('veso')]).toEqual([12, 11]);
  });
});

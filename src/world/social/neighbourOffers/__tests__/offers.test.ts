import { describe, expect, it } from 'vitest';
import { checkBooks, type Sim } from '../../../index';
import { setHour } from '../../../__tests__';
import { openStall } from '../../../business/__tests__';
import { adults, atTier, socialWorld } from '../../__tests__/socialFixture';
import { offerDef } from '../offerTable';

/** A visit of that offer by that neighbour, stepped until its card is up. */
function atCard(sim: Sim, id: string, rid: number): void {
  sim.prep = null;
  expect(sim.startOfferVisit(id, rid)).toBe(true);
  for (let i = 0; i < 60 * 200 && sim.offerVisit?.phase !== 'offer'; i++) sim.update(1 / 60);
  expect(sim.offerVisit?.phase).toBe('offer');
  expect(sim.offerCard).toBe(true);
}

function stepUntilGone(sim: Sim): void {
  for (let i = 0; i < 60 * 420 && sim.offerVisit; i++) sim.update(1 / 60);
  expect(sim.offerVisit).toBeNull();
}

function friendAt(sim: Sim, tier: number): number {
  const rid = adults(sim, 1)[0];
  atTier(sim, rid, tier);
  return rid;
}

describe('neighbour offers', () => {
  it('plans no offer on day 1, and one between 9:00 and 17:00 from day 2', () => {
    const sim = socialWorld(2000, 8);
    friendAt(sim, 3);
    sim.day = 1;
    sim.planOffer();
    expect(sim.offers.at).toBe(-1);
    sim.day = 2;
    sim.planOffer();
    expect(sim.offers.id).toBe('lend');
    expect(sim.offers.at).toBeGreaterThanOrEqual(9);
    expect(sim.offers.at).toBeLessThan(17);
  });

  it.each([
    [1299, false],
    [1300, true],
  ])('with %ik in cash a loan is asked: %s', (coins, asked) => {
    const sim = socialWorld(coins, 10);
    const rid = friendAt(sim, 3);
    expect(offerDef('lend')!.who(sim)).toBe(asked ? rid : null);
  });

  it('a declined offer may come again only two days later, whatever its own wait', () => {
    const sim = socialWorld(2000, 10);
    const rid = friendAt(sim, 3);
    atCard(sim, 'lend', rid);
    sim.skipOffer();
    expect([sim.offerCard, sim.offerVisit?.phase, sim.offers.next.lend]).toEqual([false, 'leaving', sim.day + 2]);
    stepUntilGone(sim);
  });

  it('a lent sum leaves the cash against 138 and comes in at once, with its interest, on the fifth day; the offer rests its five days', () => {
    const sim = socialWorld(2000, 10);
    const rid = friendAt(sim, 3);
    atCard(sim, 'lend', rid);
    const before = sim.coins;
    expect(sim.acceptOffer()).toBeNull();
    const done: string[] = [];
    sim.bus.on({ subject: 'game', verb: 'offerDone' }, (e) => done.push(String(e.data.text)));
    stepUntilGone(sim);
    expect(before - sim.coins).toBeGreaterThanOrEqual(1000);
    expect(sim.loans).toEqual([{ due: sim.day + 5, amount: 1150, principal: 1000, text: expect.stringMatching(/ trả tiền mượn$/) }]);
    expect(done).toHaveLength(1);
    expect([sim.offers.deals, sim.offers.next.lend]).toEqual([1, sim.day + 5]);
    const lent = sim.coins;
    sim.day += 5;
    sim.collectLoans();
    expect([sim.coins - lent, sim.repayQueue]).toEqual([1150, []]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('refuses an offer it cannot pay for, and keeps the card up', () => {
    const sim = socialWorld(2000, 10);
    atCard(sim, 'lend', friendAt(sim, 3));
    sim.spend('social', 'Chi', 1500);
    expect(sim.acceptOffer()).toBe('Cần 1.000k tiền mặt');
    expect(sim.offerVisit?.phase).toBe('offer');
  });

  it('takes nothing when the cash is gone by the hand-over: the neighbour leaves and may come tomorrow', () => {
    const sim = socialWorld(2000, 10);
    atCard(sim, 'lend', friendAt(sim, 3));
    expect(sim.acceptOffer()).toBeNull();
    sim.spend('social', 'Chi', 1500);
    const cash = sim.coins;
    stepUntilGone(sim);
    expect([sim.coins, sim.loans, sim.offers.deals, sim.offers.next.lend]).toEqual([cash, [], 0, sim.day + 1]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('a raid tip taken on the morning of a planned raid calls that raid off', () => {
    const sim = socialWorld(2000, 9);
    const cop = friendAt(sim, 3);
    sim.story.cast.attic = { cop };
    sim.raidPlan = { day: sim.day, at: 14, warned: false };
    sim.applyOffer(offerDef('tipoff')!, cop);
    expect([sim.raidPlan, sim.planRaidQuiet, sim.offers.next.tipoff]).toEqual([null, sim.day + 6, sim.day + 10]);
  });

  it('the group comes once a day, from 17:30, to stalls with stock', () => {
    const sim = socialWorld(2000, 17);
    sim.offers.fx.group = { until: sim.day + 4, v: 4 };
    openStall(sim, 0, 'xoi');
    openStall(sim, 1, 'caphe', 1, 0);
    const guests = () => sim.people.filter((p) => p.kind === 'stall' && p.slotIndex === 0 && p.state !== 'gone').length;
    const dry = () => sim.people.filter((p) => p.kind === 'stall' && p.slotIndex === 1).length;
    setHour(sim, 17.2);
    sim.offerT = 0;
    const early = guests();
    sim.tickOfferFx(0.1);
    expect(guests()).toBe(early);
    setHour(sim, 17.6);
    sim.offerT = 0;
    sim.tickOfferFx(0.1);
    expect([guests() - early, dry()]).toEqual([4, 0]);
    sim.offerT = 0;
    sim.tickOfferFx(0.1);
    expect(guests() - early).toBe(4);
  });
});

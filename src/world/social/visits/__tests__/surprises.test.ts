import { describe, expect, it } from 'vitest';
import { checkBooks } from '../../../index';
import { balance, fixRandom } from '../../../business/leases/__tests__';
import { socialWorld } from '../../__tests__/socialFixture';
import { knownAdult, visitTo } from './visitFixture';

describe('planning the day’s surprise visits', () => {
  it.each([
    // [cash, first draw, visits]
    [40000, 0.5, 3],
    [40000, 0.9, 2],
    [5000, 0.5, 1],
    [5000, 0.9, 0],
  ])('at cash %d with a first draw of %d plans %d, sorted within 9:00–19:00', (cash, first, n) => {
    const sim = socialWorld(cash);
    fixRandom(sim, [first, 0.8, 0.1, 0.5]);
    sim.planSurprises();
    expect(sim.surpriseAt).toHaveLength(n);
    expect([...sim.surpriseAt].sort((a, b) => a - b)).toEqual(sim.surpriseAt);
    expect(sim.surpriseAt.every((h) => h >= 9 && h < 19)).toBe(true);
  });

  it('plans nothing during the prologue', () => {
    const sim = socialWorld(40000);
    sim.prologue = { id: 'x', fired: 0, collapsed: false, debt: 0, spent: 0 };
    sim.planSurprises();
    expect(sim.surpriseAt).toEqual([]);
  });
});

describe('a surprise visit', () => {
  it.each([
    [30000, 2000],
    [0, 240],
  ])('asks a loan request at cash %d for %dk', (cash, amount) => {
    const sim = socialWorld(cash, 12);
    const rid = knownAdult(sim, 40);
    expect(sim.startSurprise('muon', rid)).toBe(true);
    expect(sim.surpriseVisit?.amount).toBe(amount);
  });

  it('at cash 100 (scale 0.62) raises the card after the talk; its answers tell what each needs, and a short till is refused', () => {
    const sim = socialWorld(100, 12);
    const rid = knownAdult(sim, 40);
    sim.startSurprise('muon', rid);
    expect(sim.chooseSurprise('all')).toBe('Hết lượt rồi');
    expect(visitTo(sim, 'ask')).toBe(true);
    const card = sim.surpriseNow()!;
    expect(card.title.endsWith(' hỏi mượn tiền')).toBe(true);
    expect(card.opts.map((o) => [o.id, o.need, o.detail])).toEqual([
      ['all', 250, 'Đưa 250k · hẹn 5 ngày trả · có khi mất'],
      ['half', 125, 'Đưa 125k · thân vừa phải'],
      ['no', 0, 'Giữ tiền · họ buồn'],
    ]);
    expect([sim.chooseSurprise('nope'), sim.chooseSurprise('all')]).toEqual(['Lựa chọn lạ', 'Không đủ 250k']);
    expect(sim.surpriseCard).toBe(true);
  });

  it('lends half: the money goes out against 138 and a loan falls due in 4 days', () => {
    const sim = socialWorld(1000, 12);
    const rid = knownAdult(sim, 40);
    sim.startSurprise('muon', rid);
    visitTo(sim, 'ask');
    expect(sim.chooseSurprise('half')).toBeNull();
    expect([sim.coins, balance(sim, '138'), sim.surpriseVisit?.phase]).toEqual([1000 - 155, 155, 'give']);
    expect(sim.loans).toEqual([{ due: sim.day + 4, amount: 155, principal: 155, text: expect.stringMatching(/ trả tiền mượn$/), risk: 0.2, rid }]);
    expect(visitTo(sim, 'none', 400)).toBe(true);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it('a jealous neighbour’s card left for 120 s answers itself as an argument, hurting the family too', () => {
    const sim = socialWorld(1000, 12);
    const rid = knownAdult(sim, 40);
    const adults = sim.familyOf(rid).filter((r) => r.age !== 'kid');
    for (const r of adults) knownAdult(sim, 30, r.id);
    sim.startSurprise('ganh', rid);
    expect(visitTo(sim, 'ask')).toBe(true);
    expect(visitTo(sim, 'react', 125)).toBe(true);
    expect(sim.surpriseVisit?.pick).toBe('argue');
    expect(sim.soc.get(rid)?.t).toBe(26);
    for (const r of adults) expect(sim.soc.get(r.id)?.t).toBe(25);
  });

  it('a costly answer is booked as social spending and moves the six best acquaintances', () => {
    const sim = socialWorld(1000, 12);
    const rid = knownAdult(sim, 40);
    const crowd = [knownAdult(sim, 60, 300), knownAdult(sim, 50, 400)];
    sim.startSurprise('don', rid);
    visitTo(sim, 'ask');
    expect(sim.chooseSurprise('taste')).toBeNull();
    expect([sim.coins, balance(sim, '6422')]).toEqual([1000 - 110, 110]);
    expect(crowd.map((id) => sim.soc.get(id)?.t)).toEqual([64, 54]);
  });

  it('ends and withdraws the card when the visitor is gone', () => {
    const sim = socialWorld(1000, 12);
    sim.startSurprise('cuoi', knownAdult(sim, 40));
    visitTo(sim, 'ask');
    sim.personById(sim.surpriseVisit!.pid)!.state = 'gone';
    sim.updateSurprises(1 / 60);
    expect([sim.surpriseVisit, sim.surpriseCard]).toEqual([null, false]);
  });
});

import { describe, expect, it } from 'vitest';
import { callName } from '../../../../content';
import { checkBooks, type Sim } from '../../../index';
import { atTier } from '../../__tests__/socialFixture';
import type { DealTarget } from '../../deals';
import { dealFill } from '../dealFill';
import { readyGate, stallWorld, stepWhile, upTo3, withDraw } from './dealFixture';

describe('the deal gate', () => {
  it.each([
    [{ kind: 'upgrade', slot: 0, tier: 2 }, false],
    [upTo3, true],
    [{ kind: 'build', slot: 1, tier: 1 }, false],
    [{ kind: 'build', slot: 2, tier: 1 }, true],
  ] as Array<[DealTarget, boolean]>)('%j needs a deal: %s', (target, need) => {
    expect(stallWorld().dealGate(target).need).toBe(need);
  });

  it('asks the owner for tier 3 and one co-owner for tier 2, one more after three deals', () => {
    const sim = stallWorld();
    const needs = () => sim.dealGate(upTo3).people.map((p) => [p.role, p.need]);
    expect(needs()).toEqual([['owner', 3], ['partner', 2]]);
    sim.deals.done = 3;
    expect(needs()).toEqual([['owner', 4], ['partner', 3]]);
    sim.deals.done = 30;
    expect(needs()).toEqual([['owner', 5], ['partner', 5]]);
  });

  it('says what is missing first, and is ready only with faces, tiers and an introducer', () => {
    const sim = stallWorld();
    expect(sim.dealGate(upTo3)).toMatchObject({ need: true, ready: false, note: 'Chưa có liên hệ chủ căn' });
    readyGate(sim, upTo3);
    expect(sim.dealGate(upTo3)).toMatchObject({ ready: true, note: '' });
    sim.deals.next = sim.day + 2;
    expect(sim.dealGate(upTo3)).toMatchObject({ ready: false, note: 'Đàm phán lại sau 2 ngày', wait: 2 });
  });

  it('leaves a stall being sold off out of the deals on the table, and out of rumours', () => {
    const sim = stallWorld();
    expect(sim.dealTargets()).toEqual([upTo3]);
    sim.liquidation = { slot: 0 } as Sim['liquidation'];
    expect([sim.dealTargets(), sim.dealFocus()]).toEqual([[], null]);
    withDraw(sim, 0, () => sim.dealRumor());
    expect(sim.dealClueOf(sim.dealPeople(upTo3)[0].rid)).toBe(0);
  });

  it('picks the same people every time it is asked', () => {
    const sim = stallWorld();
    const first = JSON.stringify(sim.dealPeople(upTo3));
    sim.update(1 / 60);
    expect(JSON.stringify(sim.dealPeople(upTo3))).toBe(first);
    expect(sim.dealPeople(upTo3).map((p) => p.rid)).not.toContain(undefined);
  });
});

describe('the people of a deal are named as people', () => {
  /** Each text that names somebody: the text, the resident it names, and how it should read. */
  const namings: Array<[string, (sim: Sim) => [string, number], (who: string) => string]> = [
    ['the favour option', (sim) => {
      const rids = sim.dealPeople(upTo3).map((p) => p.rid);
      const helper = sim.residents.find((r) => r.home !== null && !rids.includes(r.id))!.id;
      atTier(sim, helper, 4);
      return [sim.dealOptions(upTo3, rids).find((o) => o.id === 'favor')!.label, helper];
    }, (who) => `Nhờ ${who} nói giúp`],
    ['a line\'s {who}', (sim) => {
      const owner = sim.dealPeople(upTo3)[0].rid;
      return [dealFill(sim, 'Dạ chào {who}!', 0, owner), owner];
    }, (who) => `Dạ chào ${who}!`],
    ['the gate asking for a closer tie', (sim) => {
      readyGate(sim, upTo3);
      const partner = sim.dealPeople(upTo3)[1].rid;
      atTier(sim, partner, 1);
      return [sim.dealGate(upTo3).note, partner];
    }, (who) => `Cần thân hơn: ${who}`],
    ['the owner\'s call back', (sim) => {
      readyGate(sim, upTo3);
      sim.startDeal(upTo3);
      stepWhile(sim, () => !sim.dealVisit, 3 * sim.secondsPerHour);
      return [sim.hero.say ?? '', sim.dealPeople(upTo3)[0].rid];
    }, (who) => `Alô… dạ, ${who} hả? Dạ con ra liền!`],
  ];

  it.each(namings)('%s names the person by form of address, not by house', (_case, naming, reads) => {
    const sim = stallWorld(5000);
    const [text, rid] = naming(sim);
    const person = sim.resident(rid)!;
    expect(text).toBe(reads(callName(person)));
    expect(text).not.toContain(sim.addressOf(rid));
  });
});

describe('the owners’ prices', () => {
  it('asks 1.3 + 0.08 × deals done of the base with 8 times the base in hand', () => {
    const sim = stallWorld(100000);
    sim.deals.done = 2;
    const base = sim.dealBase(upTo3);
    const firm = sim.dealOptions(upTo3, sim.dealPeople(upTo3).map((p) => p.rid))[0];
    expect(firm).toMatchObject({ id: 'firm', price: Math.round(base * (1 + 0.16 + 0.3)), detail: 'Giá họ đưa · chắc chắn' });
  });

  it('gives a friendly owner of generosity 1 at mean tier 4 haggle odds of 0.65', () => {
    const sim = stallWorld();
    const rids = sim.dealPeople(upTo3).map((p) => p.rid);
    rids.forEach((rid) => atTier(sim, rid, 4));
    const owner = sim.resident(rids[0])!;
    const kept = { generous: owner.generous, grumpy: owner.grumpy };
    Object.assign(owner, { generous: 1, grumpy: 0 });
    try {
      const haggle = sim.dealOptions(upTo3, rids).find((o) => o.id === 'haggle')!;
      expect(haggle.odds).toBeCloseTo(0.65, 10);
      expect(haggle.detail).toBe('Rẻ hơn · dễ chịu');
    } finally {
      Object.assign(owner, kept);
    }
  });
});

describe('the deal visit', () => {
  function atCard(sim: Sim): void {
    readyGate(sim, upTo3);
    expect(sim.startDeal(upTo3)).toBeNull();
    expect(sim.startDeal(upTo3)).toBe('Đã gửi lời — chờ chủ căn gọi lại');
    stepWhile(sim, () => !sim.dealCard, 3 * sim.secondsPerHour + 60);
    expect(sim.dealNow()).not.toBeNull();
  }

  it('closes at the firm price: the upgrade is ordered, the next meeting is a day away', () => {
    const sim = stallWorld(5000);
    atCard(sim);
    const price = sim.dealNow()!.options[0].price;
    expect(withDraw(sim, 0, () => sim.chooseDeal('firm'))).toBeNull();
    const texts: string[] = [];
    sim.bus.on({ subject: 'game', verb: 'secretDone' }, (e) => texts.push(String(e.data.text)));
    stepWhile(sim, () => sim.dealVisit !== null, 420);
    expect(texts[0]).toContain(`Chốt căn số ${sim.houseNoOfSlot(0)} · `);
    expect(sim.slots[0].setup?.up?.to).toBe(3);
    expect(sim.slots[0].setup?.bill?.price).toBe(price);
    expect([sim.deals.done, sim.deals.next]).toEqual([1, sim.day + 1]);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
  });

  it.each([
    ['a failed haggle', 'haggle', [2, 2]],
    ['a veto', 'firm', [2, 4]],
  ] as const)('after %s the next meeting is %s days away', (_name, option, [lo, hi]) => {
    const sim = stallWorld(5000);
    atCard(sim);
    expect(withDraw(sim, 0.99, () => sim.chooseDeal(option))).toBeNull();
    if (option === 'firm') expect(sim.dealVisit!.pick!.veto).toBeDefined();
    expect(sim.dealVisit!.pick!.ok).toBe(false);
    stepWhile(sim, () => sim.dealVisit !== null, 420);
    const days = sim.deals.next - sim.day;
    expect(days).toBeGreaterThanOrEqual(lo);
    expect(days).toBeLessThanOrEqual(hi);
  });

  it('drops a request that waited 12 game hours behind other business', () => {
    const sim = stallWorld(5000);
    readyGate(sim, upTo3);
    expect(sim.startDeal(upTo3)).toBeNull();
    sim.deals.request!.at = sim.day * 24 + sim.hour - 13;
    sim.ceremony = { mode: 'agent', t: 0, winnerId: 0, reward: 0, prize: '', x: 0, paid: false } as Sim['ceremony'];
    sim.updateDeals(1 / 60);
    expect([sim.deals.request, sim.dealVisit, sim.hero.say]).toEqual([null, null, 'Chủ căn nhắn: thấy em bận quá, hôm khác hẹn lại nha.']);
  });
});

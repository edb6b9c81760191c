import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import {
  balance,
  fixRandom,
  landlordIs,
  notes,
  obligationWorld,
  openStall,
  relations,
  rows,
  STEP,
  stepUntil,
} from '../../leases/__tests__';
import type { GripeAnswer } from '../index';

const LANDLORD = 7;

/** A lot of xôi whose landlord once stood at `base` and now at `score`. */
function moodWorld(score: number, base = 20, strikes = 0): Sim {
  const sim = obligationWorld(5000);
  openStall(sim, 0, 'xoi');
  relations(sim, { [LANDLORD]: score });
  landlordIs(sim, LANDLORD);
  sim.leases.good['slot.0'] = { base, strikes, mult: 1, last: 1 };
  sim.day = 10;
  return sim;
}

describe('gripeTerms', () => {
  it.each([
    ['ratio 0.5, no strikes', 10, 0, 0],
    ['ratio 0.4', 8, 0, 1],
    ['ratio 0.3', 6, 0, 2],
    ['one strike', 20, 1, 1],
    ['two strikes', 20, 2, 2],
  ])('%s gives level %#', (_name, score, strikes, level) => {
    expect(moodWorld(score, 20, strikes).gripeTerms('slot.0').level).toBe(level);
  });

  it('prices a level-1 gripe after one strike on a rent of 2400 at 2280, or 25% more rent', () => {
    const sim = moodWorld(20, 20, 1);
    sim.leaseRent = () => 2400;
    expect(sim.gripeTerms('slot.0')).toMatchObject({ level: 1, raise: 0.25, pay: 2280, rent: 2400, newRent: 3000 });
  });

  it('asks at least 100 and gives no talk at level 2', () => {
    const sim = moodWorld(5);
    sim.leaseRent = () => 100;
    expect(sim.gripeTerms('slot.0')).toMatchObject({ level: 2, pay: 120, odds: 0 });
    sim.leaseRent = () => 50;
    expect(sim.gripeTerms('slot.0').pay).toBe(100);
  });
});

describe('landlordDay', () => {
  it.each([
    ['a landlord who never reached 6', 2, 5, 10, false],
    ['a landlord at 0.55 of his best', 11, 20, 10, true],
    ['a landlord at 0.7 of his best within his tier', 13.3, 19, 10, false],
    ['a landlord at 0.7 of his best who dropped a tier', 28, 40, 10, true],
    ['a landlord who complained three days ago', 5, 20, 4, false],
  ])('%s: due %s', (_name, score, base, day, due) => {
    const sim = moodWorld(score, base);
    sim.leases.good['slot.0'].last = 1;
    sim.day = day;
    sim.landlordDay();
    expect(Boolean(sim.leases.good['slot.0'].due)).toBe(due);
    if (due) expect(sim.leases.good['slot.0'].cause).toBe('cold');
  });

  it('starts a record for a lot with a known landlord, and skips one whose place owes rent', () => {
    const sim = moodWorld(11);
    delete sim.leases.good['slot.0'];
    sim.landlordDay();
    expect(sim.leases.good['slot.0']).toEqual({ base: 11, strikes: 0, mult: 1, last: 10 });
    const owing = moodWorld(11);
    owing.leases.debts.push({ place: 'slot.0', month: 1, amount: 1, since: 9, ext: 0, asks: 0, seen: 0 });
    owing.landlordDay();
    expect(owing.leases.good['slot.0'].due).toBeUndefined();
  });

  it('keeps the cause the landlord was hurt with', () => {
    const sim = moodWorld(20);
    sim.landlordHurt(0, 9, 'dirty');
    sim.landlordDay();
    expect(sim.leases.good['slot.0']).toMatchObject({ due: true, cause: 'dirty' });
  });
});

/** Plays the gripe visit until the card is up. */
function untilCard(sim: Sim): void {
  stepUntil(sim, (dt) => sim.updateGripeVisit(dt), () => sim.gripeAsk, 60);
}

function finish(sim: Sim): void {
  stepUntil(sim, (dt) => sim.updateGripeVisit(dt), () => sim.gripeVisit === null, 60);
}

describe('the gripe visit', () => {
  it('comes to complain, waits for the card, and settles a payment with a strike', () => {
    const sim = moodWorld(11);
    sim.leases.good['slot.0'].due = true;
    sim.leases.good['slot.0'].cause = 'raid';
    const told = notes(sim);
    fixRandom(sim, [0]);
    untilCard(sim);
    const landlord = sim.personById(sim.gripeVisit?.pid);
    const name = sim.leaseOwner('slot.0').name;
    expect(told).toEqual([`${name.charAt(0).toUpperCase()}${name.slice(1)} (chủ nhà chỗ quầy Xôi (số 4)) tới đặt vấn đề`]);
    expect(landlord?.say).toBe('Thôi vầy: tháng tới tăng chút tiền nhà, hoặc con bù cho cô chú chút đỉnh.');
    expect(sim.leases.good['slot.0'].due).toBe(false);
    expect(sim.answerGripe('pay')).toBeNull();
    finish(sim);
    expect(rows(sim, 'lease.slot.0')).toEqual([
      { key: 'lease.slot.0', text: 'Đền bù cho chủ nhà chỗ quầy Xôi (số 4) (giữ giá thuê)', amount: 460, dr: '6421', cr: '111' },
    ]);
    expect(sim.leases.good['slot.0']).toMatchObject({ strikes: 1, last: 10, base: 21 });
    expect(sim.papers.at(-1)).toMatchObject({
      id: 'gripe.slot.0.10',
      title: 'Biên nhận tiền đền bù chủ nhà',
      amount: 460,
      note: 'chỗ quầy Xôi (số 4) · giữ nguyên giá thuê',
    });
  });

  it('raises the rent up to two and a half times at most', () => {
    const sim = moodWorld(11);
    const mood = sim.leases.good['slot.0'];
    const mults: number[] = [];
    for (let i = 0; i < 5; i++) {
      sim.gripeApply({ place: 'slot.0', pid: 0, sub: 2, st: 0, level: 2, answer: 'raise', ok: false, side: 1 }, sim.gripeTerms('slot.0'));
      mults.push(mood.mult);
    }
    expect(mults).toEqual([1.15, 1.44, 2.02, 2.5, 2.5]);
    expect(sim.papers[0]).toMatchObject({
      title: 'Phụ lục hợp đồng thuê: tăng tiền thuê',
      note: 'chỗ quầy Xôi (số 4) · tăng 15% từ kỳ tới (1.320k → 1.520k / tháng)',
    });
  });

  it.each<[string, GripeAnswer, (sim: Sim) => void, string]>([
    ['a payment beyond the cash', 'pay', (sim) => (sim.coins = 10), 'Cần 460k'],
    ['a talk with a landlord past talking', 'talk', (sim) => (sim.leases.good['slot.0'].strikes = 2), 'Chủ nhà không thương lượng nữa'],
    ['leaving while another lot is sold off', 'leave', (sim) => (sim.liquidation = {} as Sim['liquidation']), 'Đang thanh lý một quầy khác'],
  ])('refuses %s', (_name, answer, prepare, message) => {
    const sim = moodWorld(11);
    sim.leases.good['slot.0'].due = true;
    untilCard(sim);
    prepare(sim);
    expect(sim.answerGripe(answer)).toBe(message);
    expect(sim.gripeVisit?.answer).toBeNull();
  });

  it('allows one answer per visit', () => {
    const sim = moodWorld(11);
    expect(sim.answerGripe('raise')).toBe('Hết lượt rồi');
    sim.leases.good['slot.0'].due = true;
    untilCard(sim);
    expect(sim.answerGripe('raise')).toBeNull();
    expect(sim.answerGripe('pay')).toBe('Hết lượt rồi');
  });

  it('sells the lot off after "leave", or tells why it cannot', () => {
    const sim = moodWorld(11);
    sim.leases.good['slot.0'].due = true;
    untilCard(sim);
    sim.answerGripe('leave');
    finish(sim);
    expect(sim.liquidation).toMatchObject({ slot: 0, mode: 'quick' });
    expect(sim.leases.good['slot.0']).toBeUndefined();
    expect(sim.vacated).toEqual([sim.houseAtSlot(0)?.key]);

    const owing = moodWorld(11);
    owing.leases.good['slot.0'].due = true;
    const told = notes(owing);
    untilCard(owing);
    owing.leases.debts.push({ place: 'slot.0', month: 1, amount: 1, since: 9, ext: 0, asks: 0, seen: 0 });
    owing.answerGripe('leave');
    finish(owing);
    expect(owing.liquidation).toBeNull();
    expect(told.at(-1)).toBe('Còn nợ tiền thuê chỗ này — trả xong mới thanh lý');
  });
});

describe('a failed talk', () => {
  function failedTalk(): Sim {
    const sim = moodWorld(11);
    sim.leases.good['slot.0'].due = true;
    untilCard(sim);
    sim.answerGripe('talk');
    fixRandom(sim, [0.99]);
    sim.updateGripeVisit(STEP);
    return sim;
  }

  it('owes the compensation at once, past its deadline, and queues the lot for the tow', () => {
    const sim = failedTalk();
    expect(sim.leases.debts).toEqual([
      { place: 'slot.0', month: 0, amount: 460, since: 10, ext: 0, asks: 2, seen: 10, kind: 'gripe', grace: -1 },
    ]);
    expect(sim.leaseLeft(sim.leases.debts[0])).toBe(-1);
    expect(sim.leases.tows).toEqual(['slot.0']);
    expect(sim.leases.good['slot.0'].strikes).toBe(1);
  });

  it('books the compensation as a payable, so that paying it clears a real balance', () => {
    const sim = failedTalk();
    expect(rows(sim, 'lease.slot.0')).toEqual([
      {
        key: 'lease.slot.0',
        text: `Tiền đền bù chỗ quầy Xôi (số 4) chưa trả (nợ ${sim.leaseOwner('slot.0').name})`,
        amount: 460,
        dr: '6421',
        cr: '3388',
      },
    ]);
    expect(balance(sim, '3388')).toBe(sim.leaseOwed());
    expect(sim.payLease(sim.leases.debts[0], '')).toBe(true);
    expect(balance(sim, '3388')).toBe(0);
    expect(sim.papers.at(-1)?.id).toBe('lease.slot.0.0.10gripe');
  });

  it('leaves no income behind when the tow keeps the gear against the compensation', () => {
    const sim = failedTalk();
    sim.towClear('slot.0', 0, 0, 0);
    expect(balance(sim, '3388')).toBe(0);
    expect(balance(sim, '711') - balance(sim, '6421')).toBe(0);
  });
});

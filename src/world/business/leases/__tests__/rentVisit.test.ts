import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../index';
import type { LeaseDebt } from '../index';
import { placeOfSlot } from '../rent';
import { fixRandom, landlordIs, obligationWorld, openStall, relations, rows, STEP, stepUntil } from './fixture';

const LANDLORD = 7;

/** A lot of xôi owing its first rent since day 35, the world on day 38 at 10:00. */
function owingWorld(coins: number, day = 38): Sim {
  const sim = obligationWorld(coins);
  openStall(sim, 0, 'xoi');
  sim.leases.from = { booth: 1, 'slot.0': 5 };
  sim.leases.debts.push({ place: 'slot.0', month: 1, amount: 1320, since: 35, ext: 0, asks: 0, seen: 0 });
  sim.adjust('6421', '3388', 'lease.slot.0', 'Tiền thuê chưa trả', 1320);
  sim.day = day;
  sim.hero.say = null;
  return sim;
}

/** Steps the rent visit and keeps every new line said by the landlord and the hero. */
function playVisit(sim: Sim, until: () => boolean, seconds = 120): string[] {
  const said: string[] = [];
  let heroLast = sim.hero.say;
  let landlordLast = sim.personById(sim.leaseVisit?.pid)?.say ?? null;
  stepUntil(
    sim,
    (dt) => {
      sim.updateLeaseVisit(dt);
      const landlord = sim.personById(sim.leaseVisit?.pid);
      if (landlord?.say && landlord.say !== landlordLast) said.push(`L: ${landlord.say}`);
      if (sim.hero.say && sim.hero.say !== heroLast) said.push(`H: ${sim.hero.say}`);
      landlordLast = landlord?.say ?? landlordLast;
      heroLast = sim.hero.say;
    },
    until,
    seconds,
  );
  return said;
}

describe('leaseDueVisit', () => {
  it.each<[string, Partial<LeaseDebt>, number, boolean]>([
    ['two days old', {}, 37, false],
    ['three days old', {}, 38, true],
    ['four days old', {}, 39, true],
    ['already seen today', { seen: 38 }, 38, false],
    ['overdue', {}, 41, false],
    ['extended with a day left', { ext: 3 }, 42, true],
    ['extended with two days left', { ext: 3 }, 41, false],
  ])('%s: %s', (_name, over, day, due) => {
    const sim = owingWorld(0, day);
    Object.assign(sim.leases.debts[0], over);
    expect(sim.leaseDueVisit() !== null).toBe(due);
  });

  it('leaves a debt queued for the tow to the tow', () => {
    const sim = owingWorld(0);
    sim.leases.tows.push('slot.0');
    expect(sim.leaseDueVisit()).toBeNull();
  });
});

describe('the rent visit', () => {
  it('asks for the rent, waits for the card, and grants three more days', () => {
    const sim = owingWorld(100);
    relations(sim, { [LANDLORD]: 30 });
    landlordIs(sim, LANDLORD);
    fixRandom(sim, [0.5]);
    const said = playVisit(sim, () => sim.leaseAsk);
    expect(sim.leases.debts[0].seen).toBe(38);
    expect(said).toEqual([
      'L: Tiền thuê chỗ quầy Xôi (số 4) tháng 1 1.320k đó nghen, trễ 3 ngày rồi.',
      'H: Dạ dạ, con biết rồi…',
      'L: Còn 2 ngày thôi, tính sao thì tính.',
    ]);
    expect(sim.answerLease('ext3')).toBeNull();
    expect(sim.leaseAsk).toBe(false);
    const rest = playVisit(sim, () => sim.leaseVisit === null);
    expect(rest).toEqual(['H: Cô chú cho con khất thêm 3 ngày nữa nha, kẹt quá…', 'L: Thôi được, 3 ngày nữa thôi đó. Tui ghi vô sổ rồi.']);
    expect(sim.leases.debts[0]).toMatchObject({ ext: 3, asks: 1 });
  });

  it('takes the money on the spot when the cash covers the rent', () => {
    const sim = owingWorld(2000);
    const spent: unknown[] = [];
    sim.bus.on({ subject: 'money', verb: 'spent' }, (e) => spent.push(e.data));
    const said = playVisit(sim, () => sim.leaseVisit === null);
    expect(said).toContain('H: Dạ con gửi tiền nhà nè cô chú.');
    expect(said).toContain('L: Ừ, sòng phẳng vậy là được.');
    expect(sim.leases.debts).toEqual([]);
    expect(rows(sim, 'lease.slot.0').at(-1)).toEqual({
      key: 'lease.slot.0',
      text: `Trả nợ tiền thuê chỗ quầy Xôi (số 4) tháng 1 cho ${sim.leaseOwner(placeOfSlot(0)).name} (chủ nhà tới nhận)`,
      amount: 1320,
      dr: '3388',
      cr: '111',
    });
    expect(spent).toEqual([{ amount: 1320, label: 'Tiền nhà' }]);
  });

  it('answered with nothing, warns of the tow, hurts the landlord and marks the lot late', () => {
    const sim = owingWorld(100, 39);
    const log = relations(sim, { [LANDLORD]: 30 });
    landlordIs(sim, LANDLORD);
    sim.leases.good['slot.0'] = { base: 30, strikes: 0, mult: 1, last: 1 };
    playVisit(sim, () => sim.leaseAsk);
    sim.answerLease('none');
    const said = playVisit(sim, () => sim.leaseVisit === null);
    expect(said).toEqual([
      'H: Dạ con đang kẹt, mai mốt con gửi…',
      'L: Hạn chót còn 1 ngày! Trễ nữa là tui cho xe cẩu tới dọn sạch!',
    ]);
    expect(log.hurts).toEqual([[LANDLORD, 2]]);
    expect(sim.leases.good['slot.0'].cause).toBe('late');
  });

  it.each([
    ['a first three days from a landlord of tier 3', 0, 'ext3', 0.95, true],
    ['a second three days from the same landlord', 1, 'ext3', 0.95, false],
    ['a first five days from a landlord of tier 3', 0, 'ext5', 0.7, true],
    ['a first five days at worse odds', 0, 'ext5', 0.72, false],
  ] as const)('grants %s only when the draw falls within the landlord’s odds', (_name, asks, answer, draw, granted) => {
    const sim = owingWorld(100);
    relations(sim, { [LANDLORD]: 30 });
    landlordIs(sim, LANDLORD);
    playVisit(sim, () => sim.leaseAsk);
    sim.leases.debts[0].asks = asks;
    sim.answerLease(answer);
    fixRandom(sim, [draw]);
    sim.updateLeaseVisit(STEP);
    expect(sim.leaseVisit?.ok).toBe(granted);
    expect(sim.leases.debts[0].ext).toBe(granted ? (answer === 'ext3' ? 3 : 5) : 0);
  });

  it.each([
    ['pay without the cash', 'pay', 0, 'Chưa đủ tiền'],
    ['a third extension', 'ext5', 2, 'Đã xin gia hạn 2 lần rồi'],
  ] as const)('refuses %s', (_name, answer, asks, message) => {
    const sim = owingWorld(100);
    playVisit(sim, () => sim.leaseAsk);
    sim.leases.debts[0].asks = asks;
    expect(sim.answerLease(answer)).toBe(message);
    expect(sim.leaseVisit?.answer).toBeNull();
  });

  it('ignores an answer while no visit waits for one, and ends when the landlord vanishes', () => {
    const sim = owingWorld(100);
    expect(sim.answerLease('pay')).toBeNull();
    playVisit(sim, () => sim.leaseAsk);
    const landlord = sim.personById(sim.leaseVisit?.pid);
    if (landlord) landlord.state = 'gone';
    sim.updateLeaseVisit(STEP);
    expect([sim.leaseVisit, sim.leaseAsk]).toEqual([null, false]);
  });

  it('waits outside the visiting hours and while another scene holds the street', () => {
    const sim = owingWorld(100);
    sim.raid = { phase: 'arrive' } as Sim['raid'];
    sim.updateLeaseVisit(STEP);
    expect(sim.leaseVisit).toBeNull();
    sim.raid = null;
    sim.clock = 0;
    sim.updateLeaseVisit(STEP);
    expect(sim.leaseVisit).toBeNull();
  });
});

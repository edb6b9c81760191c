import { describe, expect, it } from 'vitest';
import { callName } from '../../../../content';
import { checkBooks, type Sim, type Worker } from '../../../index';
import { setHour, STEP } from '../../../__tests__';
import { socialWorld, staffAtWork, standing } from '../../__tests__/socialFixture';

/** A resident without a home whose family the player does not know yet. */
function withFamily(sim: Sim): number {
  return sim.residents.find((r) => r.home === null && sim.familyOf(r.id).length >= 2)!.id;
}

const nameOf = (sim: Sim, id: number) => callName(sim.resident(id)!);

describe('a contact in person', () => {
  it.each<[string, 'invite' | 'treat' | 'family', (sim: Sim) => number, (a: string) => string]>([
    ['nobody', 'treat', () => 0, () => 'Không tìm thấy người này'],
    [
      'a treat done today',
      'treat',
      (sim) => {
        sim.contactDone['treat:12'] = sim.day;
        return 12;
      },
      () => 'Hôm nay đã làm rồi — để mai',
    ],
    ['the building owner', 'treat', () => 9001, () => 'Chú Tư đi xa rồi, khi nào có dịp chú sẽ ghé'],
    ['the lottery agent', 'invite', () => 9004, (a) => `${a} bận việc ngân hàng, rảnh sẽ tự ghé`],
    [
      'an invitation after hours',
      'invite',
      (sim) => {
        setHour(sim, 21.5);
        standing(sim, 12, 10);
        return 12;
      },
      () => 'Đang ngoài giờ bán',
    ],
    ['an invitation to a stranger', 'invite', () => 12, (a) => `Chưa quen ${a} để mời`],
    ['a treat for a circle person not let in', 'treat', () => 2600, (a) => `${a} không tiếp người lạ — cần người giới thiệu`],
    [
      'a treat without 15k',
      'treat',
      (sim) => {
        sim.spend('story', 'Chi', sim.coins - 10);
        return 12;
      },
      () => 'Không đủ 15k',
    ],
    [
      'a family question below tier 2',
      'family',
      (sim) => {
        standing(sim, 12, 10);
        return 12;
      },
      (a) => `${a} chưa đủ thân để kể chuyện nhà`,
    ],
  ])('refuses %s, taking nothing and recording nothing', (_name, kind, target, answer) => {
    const sim = socialWorld(500);
    const id = target(sim);
    const before = { coins: sim.coins, done: { ...sim.contactDone }, social: JSON.stringify(sim.social) };
    expect(sim.contact(kind, id)).toBe(answer(id > 0 ? nameOf(sim, id) : ''));
    expect({ coins: sim.coins, done: sim.contactDone, social: JSON.stringify(sim.social) }).toEqual(before);
  });

  it('treats for 15k, booked, worth 5.75 points, once a day', () => {
    const sim = socialWorld(500);
    standing(sim, 12, 12, ['buy']);
    const tiers: unknown[] = [];
    sim.bus.on({ verb: 'relTier' }, (e) => tiers.push([e.id, e.data]));
    expect(sim.contact('treat', 12)).toBe(`${nameOf(sim, 12)} cảm ơn ly nước — thân hơn một chút`);
    expect(sim.soc.get(12)!.t).toBeCloseTo(17.75);
    expect(tiers).toEqual([['12', { tier: 2 }]]);
    expect([sim.coins, sim.ledger.at(-1)!.text, sim.ledger.at(-1)!.dr]).toEqual([485, `Mời ${nameOf(sim, 12)} ly nước`, '6422']);
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
    expect(sim.contact('treat', 12)).toBe('Hôm nay đã làm rồi — để mai');
    expect(sim.contactedToday(12)).toEqual(['treat']);
  });

  it('asks after a family: one member comes to light, introduced at 40%, and 2.3 talk points', () => {
    const sim = socialWorld();
    const id = withFamily(sim);
    standing(sim, id, 20, ['buy']);
    const hints: unknown[] = [];
    sim.bus.on({ verb: 'storyHint' }, (e) => hints.push(e.data));
    const answer = sim.contact('family', id);
    const member = sim.familyOf(id).find((m) => sim.soc.get(m.id)?.by === id)!;
    const term = sim.kin.term(id, member.id) ?? 'người cùng nhà';
    expect(answer).toBe(`${nameOf(sim, id)} kể về ${callName(member)} (${term}) — gia phả thêm một người`);
    expect(sim.soc.get(id)!.t).toBeCloseTo(22.3);
    expect(sim.soc.get(member.id)!.t).toBeCloseTo(8);
    expect(hints).toEqual([{ text: 'gia phả' }]);
    expect(sim.knownIds()).toContain(member.id);
  });

  it('uses up the day’s family question on a family already known', () => {
    const sim = socialWorld();
    const id = withFamily(sim);
    standing(sim, id, 20, ['buy']);
    for (const m of sim.familyOf(id)) sim.soc.note(m.id, 'đã gặp', sim.day);
    expect(sim.contact('family', id)).toBe(`Nhà ${nameOf(sim, id)} bạn đã biết hết rồi`);
    expect(sim.contactedToday(id)).toEqual(['family']);
  });

  it('invites an acquaintance to the counter while selling, as a guest', () => {
    const sim = socialWorld();
    standing(sim, 12, 10);
    expect(sim.contact('invite', 12)).toBe(`Đã nhắn ${nameOf(sim, 12)} ghé quầy`);
    const guest = sim.people.find((p) => p.rid === 12)!;
    expect([guest.kind, guest.patience >= 90, sim.socialGuests.has(guest.id)]).toEqual(['goods', true, true]);
    expect(sim.contact('invite', 12)).toBe('Hôm nay đã làm rồi — để mai');
  });
});

describe('errands through the staff', () => {
  /** A world with a worker at work and this many acquaintances of tier 1 (ids 1 and up). */
  function errandWorld(people: number, coins = 5000): { sim: Sim; worker: Worker } {
    const sim = socialWorld(coins);
    for (let id = 1; id <= people; id++) standing(sim, id, 10);
    return { sim, worker: staffAtWork(sim, { rid: 0 }) };
  }

  /** Drives the errand to its end the way the staff's step does. */
  function runErrand(sim: Sim, worker: Worker): number {
    let seconds = 0;
    while (worker.errand && seconds < 300) {
      sim.updateErrand(worker, { x: sim.hero.x + 100, y: sim.config.standY }, STEP);
      seconds += STEP;
    }
    return seconds;
  }

  it('treats 30 people for 450k, keeps the worker at work 51 s, and is worth 4 points each', () => {
    const { sim, worker } = errandWorld(40);
    const plan = sim.bulkPlan('treat');
    expect(plan).toMatchObject({ cost: 450, worker: 'Lan', usesLeft: 3, coolMin: 0, error: null });
    expect(plan.ids).toHaveLength(30);
    expect(sim.startBulk('treat')).toBeNull();
    expect(worker.errand).toMatchObject({ kind: 'treat', phase: 'go', dur: 51, done: 30, hits: 30 });
    expect(worker.say).toBe('Em đi mời nước bà con chút nha!');
    expect(sim.coins).toBe(4550);
    expect(sim.ledger.at(-1)).toMatchObject({ text: 'Lan đi mời nước 30 người quen', by: 'Lan', dr: '6422' });
    expect(checkBooks(sim.books, sim.ledger, sim)).toEqual([]);
    expect(sim.soc.get(plan.ids[0])!.t).toBe(14);
    expect(sim.bulkProgress()).toMatchObject({ done: 0, total: 30, phase: 'go' });
    const done: unknown[] = [];
    sim.bus.on({ verb: 'secretDone' }, (e) => done.push(e.data));
    runErrand(sim, worker);
    expect(done).toEqual([{ story: 'bulk', text: 'Lan mời nước xong 30 người — ai cũng thân hơn chút' }]);
    expect(worker.say).toBe('Em về rồi nè!');
    expect(sim.bulkPlan('treat').error).toBe(`Chờ thêm ${Math.ceil(2 * 60)} phút nữa`);
  });

  it('refuses a fourth errand on the same day, even after the pause', () => {
    const { sim, worker } = errandWorld(100, 10000);
    for (let i = 0; i < 3; i++) {
      expect(sim.startBulk('treat')).toBeNull();
      runErrand(sim, worker);
      sim.elapsed = sim.bulk.coolUntil + 1;
    }
    expect(sim.bulkPlan('treat')).toMatchObject({ usesLeft: 0, error: 'Hôm nay đã làm đủ 3 lượt' });
    expect(sim.startBulk('treat')).toBe('Hôm nay đã làm đủ 3 lượt');
  });

  it('is cut off at closing time: what landed stays, no completion is told, the pause starts', () => {
    const { sim, worker } = errandWorld(5);
    expect(sim.startBulk('treat')).toBeNull();
    const told: unknown[] = [];
    sim.bus.on({ verb: 'secretDone' }, (e) => told.push(e.data));
    sim.phase = 'closing';
    expect(sim.updateErrand(worker, { x: 0, y: 0 }, STEP)).toBe(false);
    expect([worker.errand, told, sim.soc.get(1)!.t]).toEqual([null, [], 14]);
    expect(sim.bulk.coolUntil).toBeCloseTo(sim.elapsed + 2 * sim.secondsPerHour);
  });

  it.each<[string, (sim: Sim, worker: Worker) => void, string]>([
    ['after hours', (sim) => (sim.phase = 'closing'), 'Đang ngoài giờ bán'],
    ['with nobody at work', (sim) => (sim.workers = []), 'Cần một nhân viên đang làm để đi'],
    ['with a worker out already', (_sim, w) => (w.errand = { kind: 'treat', phase: 'go', t: 0, dur: 6, ids: [], done: 0, hits: 0, x: 0 }), 'Lan đang đi rồi'],
    ['without the cash', (sim) => sim.spend('story', 'Chi', sim.coins - 100), 'Không đủ 150k'],
    ['with nobody left to treat', (sim) => (sim.social = { rel: {}, intros: [], known: {} }), 'Hôm nay đã mời hết người quen'],
  ])('plans no errand %s', (_name, prepare, error) => {
    const { sim, worker } = errandWorld(10);
    prepare(sim, worker);
    expect(sim.bulkPlan('treat').error).toBe(error);
  });
});

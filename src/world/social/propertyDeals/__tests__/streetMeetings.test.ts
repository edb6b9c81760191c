import { describe, expect, it, vi } from 'vitest';
import { callName } from '../../../../content';
import type { Person, Sim } from '../../../index';
import { putPerson, setHour } from '../../../__tests__';
import { atTier } from '../../__tests__/socialFixture';
import type { DealTarget } from '../../deals';
import { dealClueLines } from '../dealTable';
import { meetCandidates, meetHourly, quarterChance } from '../dealMeet';
import { gameTime, readyGate, stallWorld, upTo3, withDraw } from './dealFixture';

/** The owner and the co-owner of lot 0's upgrade to tier 3. */
function people(sim: Sim): [number, number] {
  const [owner, partner] = sim.dealPeople(upTo3).map((p) => p.rid);
  return [owner, partner];
}

/** The texts of the deal events told while the call runs. */
function dealEvents(sim: Sim, call: () => void): string[] {
  const texts: string[] = [];
  const off = sim.bus.on({ subject: 'game', verb: 'secretDone' }, (e) => texts.push(String(e.data.text)));
  call();
  off();
  return texts;
}

/** A silent adult walking on the pavement dx from the player. */
function passer(sim: Sim, dx: number, over: Partial<Person> = {}): Person {
  return putPerson(sim, 'passer', { x: sim.hero.x + dx, ...over });
}

/** Runs the quarter-hour check now. */
function quarterCheck(sim: Sim): void {
  sim.dealMeetT = 0;
  sim.tickDealMeet(1 / 60);
}

const level1Lines = (sim: Sim) => dealClueLines[1].map((t) => t.replaceAll('{no}', String(sim.houseNoOfSlot(0))).split('{hint}')[0]);

describe('the rumour', () => {
  it.each([
    ['the owner, unknown', [0, 0], 0],
    ['the co-owner, when the owner is heard of', [1, 0], 1],
  ] as const)('makes %s a first clue, told by the nearest silent adult passer-by', (_name, clues, subject) => {
    const sim = stallWorld();
    const rids = people(sim);
    rids.forEach((rid, i) => (sim.deals.clues[rid] = clues[i]));
    const far = passer(sim, 760);
    const kid = passer(sim, 40, { body: 'kid' });
    const talking = passer(sim, 60, { say: 'Alô?', sayTimer: 2 });
    const actor = passer(sim, 80, { cast: 'event' });
    const self = passer(sim, 90, { rid: rids[subject] });
    const rider = passer(sim, 100, { mounted: true });
    const teller = passer(sim, -300);
    const texts = dealEvents(sim, () => withDraw(sim, 0.069, () => sim.dealRumor()));
    expect(sim.dealClueOf(rids[subject])).toBe(1);
    expect(sim.dealClueOf(rids[1 - subject])).toBe(clues[1 - subject]);
    expect(texts).toEqual([`Tin đồn: căn số ${sim.houseNoOfSlot(0)} có người quyết`]);
    expect(level1Lines(sim).some((start) => teller.say?.startsWith(start))).toBe(true);
    expect(teller.say).toMatch(/một (bà|ông|chị|anh)/);
    for (const p of [far, kid, actor, self, rider]) expect(p.say).toBeNull();
    expect(talking.say).toBe('Alô?');
  });

  it('does not come with a draw of 0.07, nor once every deal person has a clue', () => {
    const sim = stallWorld();
    const rids = people(sim);
    const teller = passer(sim, 100);
    expect(dealEvents(sim, () => withDraw(sim, 0.07, () => sim.dealRumor()))).toEqual([]);
    rids.forEach((rid) => (sim.deals.clues[rid] = 1));
    expect(dealEvents(sim, () => withDraw(sim, 0, () => sim.dealRumor()))).toEqual([]);
    expect([teller.say, ...rids.map((rid) => sim.dealClueOf(rid))]).toEqual([null, 1, 1]);
  });

  it.each([
    ['in the title demo', (sim: Sim) => void (sim.demo = true)],
    ['in the prologue', (sim: Sim) => void (sim.prologue = { id: 'x', fired: 0, collapsed: false, debt: 0, spent: 0 })],
    ['in the opening tutorial', (sim: Sim) => void (sim.intro = {} as Sim['intro'])],
    ['once the day closes', (sim: Sim) => void (sim.phase = 'closing')],
    ['with no deal pursued', (sim: Sim) => readyGate(sim, upTo3)],
  ])('never comes %s', (_name, arrange) => {
    const sim = stallWorld();
    arrange(sim);
    const clues = { ...sim.deals.clues };
    expect(dealEvents(sim, () => withDraw(sim, 0, () => sim.dealRumor()))).toEqual([]);
    expect(sim.deals.clues).toEqual(clues);
  });

  it('is heard at the quarter-hour check, and not between checks', () => {
    const sim = stallWorld();
    const [owner] = people(sim);
    sim.dealMeetT = 1;
    withDraw(sim, 0, () => sim.tickDealMeet(0.5));
    expect(sim.dealClueOf(owner)).toBe(0);
    withDraw(sim, 0, () => sim.tickDealMeet(0.5));
    expect(sim.dealClueOf(owner)).toBe(1);
    expect(sim.dealMeetT).toBeCloseTo(sim.secondsPerHour / 4, 10);
  });
});

describe('the meeting check', () => {
  /** Both deal people heard of, neither yet met: each may come by. */
  function heardOf(): Sim {
    const sim = stallWorld();
    for (const rid of people(sim)) sim.deals.clues[rid] = 1;
    return sim;
  }

  it.each([
    ['nothing stands in the way', true, () => {}],
    ['the day is closing', false, (sim: Sim) => void (sim.phase = 'closing')],
    ['in the title demo', false, (sim: Sim) => void (sim.demo = true)],
    ['in the opening tutorial', false, (sim: Sim) => void (sim.intro = {} as Sim['intro'])],
    ['while setting up', false, (sim: Sim) => void (sim.prep = {} as Sim['prep'])],
    ['in the prologue', false, (sim: Sim) => void (sim.prologue = { id: 'x', fired: 0, collapsed: false, debt: 0, spent: 0 })],
    ['while a deal visit runs', false, (sim: Sim) => void (sim.dealVisit = {} as Sim['dealVisit'])],
    ['while a deal guest is about', false, (sim: Sim) => void (sim.dealGuest = { pid: passer(sim, 900).id, rid: 1, greeted: true })],
    ['while the stage is held', false, (sim: Sim) => void vi.spyOn(sim, 'angelLive').mockReturnValue(true)],
    ['1.4 hours after the last meeting', false, (sim: Sim) => void (sim.dealLastMeet = gameTime(sim) - 1.4)],
    ['1.5 hours after the last meeting', true, (sim: Sim) => void (sim.dealLastMeet = gameTime(sim) - 1.5)],
    ['with nobody heard of, and no rumour', false, (sim: Sim) => {
      people(sim).forEach((rid) => (sim.deals.clues[rid] = 0));
      vi.spyOn(sim, 'dealRumor').mockImplementation(() => {});
    }],
    ['with everybody met and close enough', false, (sim: Sim) => readyGate(sim, upTo3)],
  ] as Array<[string, boolean, (sim: Sim) => void]>)('%s: a meeting comes: %s', (_name, meets, arrange) => {
    const sim = heardOf();
    arrange(sim);
    const staged = vi.spyOn(sim, 'stageCustomer');
    withDraw(sim, 0, () => quarterCheck(sim));
    expect(staged).toHaveBeenCalledTimes(meets ? 1 : 0);
    if (meets) expect(people(sim)).toContain(sim.dealGuest?.rid);
  });

  it('draws among deal people heard of who still need a meeting or a closer tie', () => {
    const sim = heardOf();
    const [owner, partner] = people(sim);
    expect(meetCandidates(sim, upTo3).map((c) => c.rid)).toEqual([owner, partner]);
    sim.deals.clues[partner] = 2;
    atTier(sim, partner, 2);
    expect(meetCandidates(sim, upTo3)).toEqual([{ rid: owner, clue: 1 }]);
    sim.deals.clues[owner] = 3;
    expect(meetCandidates(sim, upTo3)).toEqual([{ rid: owner, clue: 3 }]);
    atTier(sim, owner, 3);
    expect(meetCandidates(sim, upTo3)).toEqual([]);
  });
});

describe('the meeting chance', () => {
  const building: DealTarget = { kind: 'upgrade', slot: 0, tier: 4 };
  const build: DealTarget = { kind: 'build', slot: 2, tier: 1 };

  it.each([
    ['a shop, one heard of', upTo3, [1], 0, 'out', 0.07 + 0.05 + 0.05],
    ['a shop, mean clue 1.5', upTo3, [1, 2], 0, 'out', 0.07 + 0.075 + 0.05],
    ['a build', build, [1], 0, 'out', 0.07 + 0.05],
    ['a building after two deals', building, [2, 1, 1], 2, 'out', 0.07 + 0.05 * (4 / 3) + 0.1 + 0.03],
    ['capped at 0.42', building, [3, 3, 3], 10, 'out', 0.42],
    ['clue 3 in its habit hours', upTo3, [3], 0, 'in', 1.6 * (0.07 + 0.15 + 0.05)],
    ['clue 3 in its habit hours, from the cap', building, [3, 3, 3], 10, 'in', 1.6 * 0.42],
    ['clue 3 just after its habit hours', upTo3, [3], 0, 'out', 0.07 + 0.15 + 0.05],
    ['clue 2 in its habit hours', upTo3, [2], 0, 'in', 0.07 + 0.1 + 0.05],
  ] as Array<[string, DealTarget, number[], number, 'in' | 'out', number]>)('%s', (_name, target, clues, done, when, hourly) => {
    const sim = stallWorld();
    const [drawn, other] = people(sim);
    const habit = sim.habitHours(drawn);
    setHour(sim, when === 'in' ? habit.from + 0.5 : habit.to + 0.1);
    sim.deals.done = done;
    const candidates = clues.map((clue, i) => ({ rid: i === 0 ? drawn : other + i, clue }));
    expect(meetHourly(sim, target, candidates, candidates[0])).toBeCloseTo(hourly, 10);
  });

  it('gives the quarter-hour check 1 − (1 − s)^0.25', () => {
    expect(quarterChance(0.42)).toBeCloseTo(1 - 0.58 ** 0.25, 12);
    expect(quarterChance(0)).toBe(0);
    expect(1 - (1 - quarterChance(0.3)) ** 4).toBeCloseTo(0.3, 12);
  });

  it.each([
    ['just under the chance', -1e-9, true],
    ['at the chance', 0, false],
  ])('a draw %s brings the one drawn: %s', (_name, offset, meets) => {
    const sim = stallWorld();
    const [owner, partner] = people(sim);
    sim.deals.clues[owner] = 1;
    sim.deals.clues[partner] = 2;
    const q = quarterChance(0.07 + 0.05 * 1.5 + 0.05);
    vi.spyOn(sim, 'rand').mockReturnValueOnce(0.6).mockReturnValueOnce(q + offset);
    quarterCheck(sim);
    expect(sim.dealGuest?.rid).toBe(meets ? partner : undefined);
  });
});

describe('the deal guest', () => {
  function withGuest(): { sim: Sim; guest: Person; rid: number } {
    const sim = stallWorld();
    const [owner] = people(sim);
    sim.deals.clues[owner] = 1;
    withDraw(sim, 0, () => quarterCheck(sim));
    const guest = sim.personLive(sim.dealGuest!.pid)!;
    return { sim, guest, rid: owner };
  }

  it('comes as a customer of the stall carrying the deal person, and counts as the last meeting', () => {
    const { sim, guest, rid } = withGuest();
    expect(sim.dealGuest).toEqual({ pid: guest.id, rid, greeted: false });
    expect([guest.rid, guest.kind, guest.slotIndex]).toEqual([rid, 'stall', 0]);
    expect(sim.dealLastMeet).toBeCloseTo(gameTime(sim), 10);
  });

  it('is greeted once, by name, when near the player: face known, a talk contact worth 3', () => {
    const { sim, guest, rid } = withGuest();
    guest.x = sim.hero.x + 400;
    sim.tickDealMeet(1 / 60);
    expect(sim.dealGuest!.greeted).toBe(false);
    const before = sim.soc.get(rid)?.t ?? 0;
    guest.x = sim.hero.x + 280;
    sim.tickDealMeet(1 / 60);
    expect(sim.dealGuest!.greeted).toBe(true);
    expect(sim.dealClueOf(rid)).toBe(2);
    expect(sim.hero.say).toContain(callName(sim.resident(rid)!));
    expect([sim.hero.sayKey, sim.hero.sayTimer]).toEqual(['deal.visit', 2.4]);
    expect(sim.soc.get(rid)!.k.talk).toBe(1);
    expect(sim.soc.get(rid)!.t).toBeCloseTo(before + 3, 10);
    sim.hero.say = null;
    sim.tickDealMeet(1 / 60);
    expect([sim.hero.say, sim.soc.get(rid)!.k.talk]).toEqual([null, 1]);
  });

  it.each(['ordered', 'served', 'waving', 'buying'])('is greeted far from the player when %s', (state) => {
    const { sim, guest, rid } = withGuest();
    sim.deals.clues[rid] = 3;
    Object.assign(guest, { x: sim.hero.x + 900, state });
    sim.tickDealMeet(1 / 60);
    expect(sim.dealGuest!.greeted).toBe(true);
    expect(sim.dealClueOf(rid)).toBe(3);
  });

  it.each([
    ['leaves', (p: Person) => void (p.state = 'leaving')],
    ['is gone', (p: Person) => void (p.state = 'gone')],
  ])('is let go when it %s, and the next meeting waits 1.5 hours', (_name, away) => {
    const { sim, guest } = withGuest();
    guest.x = sim.hero.x + 900;
    away(guest);
    sim.tickDealMeet(1 / 60);
    expect(sim.dealGuest).toBeNull();
    const staged = vi.spyOn(sim, 'stageCustomer');
    withDraw(sim, 0, () => quarterCheck(sim));
    expect(staged).not.toHaveBeenCalled();
  });
});

describe('the owners coming out', () => {
  it('holds the house door open 3 s as the owners step out of it', () => {
    const sim = stallWorld(5000);
    readyGate(sim, upTo3);
    expect(sim.startDeal(upTo3)).toBeNull();
    sim.deals.request!.at = gameTime(sim);
    const key = sim.slotHouse(0)!.key;
    const house = sim.houses(-Infinity, Infinity).find((h) => h.key === key)!;
    const door = house.homeDoor ?? house.door;
    expect(door).not.toBe(sim.slots[0].x);
    sim.updateDeals(1 / 60);
    expect(sim.dealVisit?.phase).toBe('coming');
    expect(sim.doors.get(door)).toBe(3);
    const [owner, partner] = sim.dealVisit!.personIds.map((id) => sim.personLive(id)!);
    expect([owner.x, partner.x]).toEqual([door, door + 24]);
    for (let i = 0; i < 3 * 60 + 2; i++) sim.update(1 / 60);
    expect(sim.doors.has(door)).toBe(false);
  });
});

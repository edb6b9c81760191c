import { describe, expect, it } from 'vitest';
import { STEP } from '../../../__tests__';
import { fixRandom, rows, stepUntil } from '../../../business/leases/__tests__';
import { socialWorld } from '../../__tests__/socialFixture';
import type { Sim } from '../../../index';

const TICKETS = 'veso';

function introWorld(again: boolean, seed?: number): Sim {
  const sim = socialWorld(1000, 6, seed);
  sim.prep = null;
  sim.startIntro(again);
  return sim;
}

function lixiRows(sim: Sim) {
  return rows(sim, 'lixi');
}

describe('the opening scene', () => {
  it.each([false, true])('plays to the morning set-up (returning: %s), the cabinet placed and chú Tư met', (again) => {
    const sim = introWorld(again);
    const tu = sim.intro!.tu;
    expect([sim.booth.placed, sim.introTable]).toEqual([false, true]);
    expect(stepUntil(sim, (dt) => sim.update(dt), () => sim.intro === null, 200)).toBe(true);
    expect([sim.booth.placed, sim.introTable, sim.booth.x]).toEqual([true, false, sim.config.standX]);
    expect(sim.prep).not.toBeNull();
    expect(sim.social.seen?.[9001]).toBe(sim.day);
    expect(sim.personById(tu)?.state ?? 'gone').toBe('gone');
    expect(sim.people.filter((p) => p.cast === 'intro' && p.state !== 'gone')).toEqual([]);
    expect(lixiRows(sim).map((r) => [r.amount, r.text])).toEqual(again ? [[1000, 'Chú Tư lì xì lấy hên']] : []);
    expect(sim.social.seen?.[9002] !== undefined).toBe(again);
  });

  it.each([
    [undefined, 0],
    [7, 0],
    [20260925, 0],
    [7, -500],
    [20260925, 800],
  ])('parks the truck with no kerb bin behind its body (seed %s, view wider by %i)', (seed, wider) => {
    const sim = introWorld(false, seed);
    sim.viewRight += wider;
    const parked = () => sim.vehicles.find((v) => v.id === sim.intro?.truck && v.state === 'parked');
    expect(stepUntil(sim, (dt) => sim.update(dt), () => parked() !== undefined, 60)).toBe(true);
    const truck = parked()!;
    expect(sim.bins.filter((bin) => Math.abs(bin.home - truck.x) < truck.length / 2).map((bin) => bin.home)).toEqual([]);
    expect(stepUntil(sim, (dt) => sim.update(dt), () => sim.intro === null, 200)).toBe(true);
    expect(sim.booth).toMatchObject({ placed: true, x: sim.config.standX });
  });

  it.each([
    ['skipped at once', 0],
    ['skipped after the lucky money', 60],
  ])('gives the returning player’s lucky money once when %s', (_when, seconds) => {
    const sim = introWorld(true);
    stepUntil(sim, (dt) => sim.update(dt), () => false, seconds);
    sim.skipIntro();
    sim.giveIntroLixi();
    expect(lixiRows(sim)).toHaveLength(1);
    expect(sim.intro).toBeNull();
  });

  it('never gives lucky money to a first-timer', () => {
    const sim = introWorld(false);
    sim.giveIntroLixi();
    sim.skipIntro();
    expect(lixiRows(sim)).toEqual([]);
  });
});

describe('meeting the core cast', () => {
  it('records the first meeting once and notes the person each time', () => {
    const sim = socialWorld(1000, 9);
    sim.meetSpecial(9004, 'buy', 2);
    const first = sim.soc.get(9004)!.t;
    sim.meetSpecial(9004, 'buy', 2);
    expect(sim.soc.get(9004)!.t).toBe(first);
    expect(sim.social.seen?.[9004]).toBe(sim.day);
    expect(sim.soc.get(9004)!.notes).toHaveLength(1);
  });

  it.each([
    [false, false, [9001, 9004]],
    [true, false, [9001, 9003, 9004]],
    [false, true, [9001, 9002, 9004]],
  ])('meets the owner and the agent after a start (teacher %s, a deal made %s)', (teacher, dealt, met) => {
    const sim = socialWorld(1000, 9);
    if (dealt) sim.angel.deals = 1;
    sim.meetSpecials(teacher);
    expect(Object.keys(sim.social.seen ?? {}).map(Number).sort()).toEqual(met);
  });
});

function towerWorld(): Sim {
  const sim = socialWorld(1000, 10);
  sim.goodsLevels.set(TICKETS, 3);
  return sim;
}

describe('the owner’s tower visit', () => {
  it('comes once the stand is the lottery tower, opens one member of each of three circles and then his door', () => {
    const sim = towerWorld();
    sim.updateTuVisit(STEP);
    expect(sim.tuVisit).not.toBeNull();
    expect(stepUntil(sim, (dt) => sim.update(dt), () => sim.tuVisit === null, 200)).toBe(true);
    const opened = Object.keys(sim.social.open ?? {}).map(Number).filter((id) => sim.circleOf(id));
    expect(opened.map((id) => sim.circleOf(id)!.circle).sort()).toEqual(['dat', 'ga', 'tien']);
    expect(sim.social.open?.[9001]).toBe(sim.day);
    expect(sim.soc.get(9001)!.notes).toContain(
      'Dựng xong Công ty Xổ số Kiến thiết, chú Tư quay lại dẫn mối vào giới tài chính, giới buôn đất và dân đá gà ngầm',
    );
    sim.updateTuVisit(STEP);
    expect(sim.tuVisit).toBeNull();
  });

  it('opens nobody in a circle whose members are all open already', () => {
    const sim = towerWorld();
    for (const meta of Object.values(sim.circles.meta)) if (meta.circle === 'tien') (sim.social.open ??= {})[meta.rid] = 1;
    expect(sim.tuPickContact('tien')).toBeNull();
    expect(sim.tuPickContact('dat')).not.toBeNull();
  });

  it('finishes at once when chú Tư vanishes, letting the stage go', () => {
    const sim = towerWorld();
    sim.updateTuVisit(STEP);
    sim.tuVisit!.sub = 2;
    sim.personById(sim.tuVisit!.pid)!.state = 'gone';
    sim.updateTuVisit(STEP);
    expect([sim.tuVisit, sim.social.open?.[9001], sim.angelLive()]).toEqual([null, sim.day, false]);
  });
});

function grabWorld(carried: number): Sim {
  const sim = socialWorld(1000, 10);
  sim.day = 3;
  sim.hero.carried.set(TICKETS, carried);
  return sim;
}

/** Steps the snatch alone (the rest of the street stands still) until the condition holds. */
function grabUntil(sim: Sim, done: () => boolean): void {
  stepUntil(sim, (dt) => sim.updateTicketGrab(dt), done, 120);
}

describe('the ticket snatch', () => {
  it('never robs a player carrying 2 tickets', () => {
    const sim = grabWorld(2);
    fixRandom(sim, [0]);
    sim.updateTicketGrab(STEP);
    expect(sim.ticketGrab).toBeNull();
  });

  it('walks away when the player has sold down to 2 by the time the thief arrives', () => {
    const sim = grabWorld(6);
    sim.beginTicketGrab();
    sim.hero.carried.set(TICKETS, 2);
    grabUntil(sim, () => (sim.ticketGrab?.sub ?? 0) > 0 || sim.ticketGrab === null);
    expect(sim.ticketGrab).toBeNull();
    expect(sim.hero.carried.get(TICKETS)).toBe(2);
  });

  it.each([
    [3, 3],
    [40, 15],
  ])('takes at most what the player carries (%d carried, %d taken) and writes off what he gets away with', (carried, taken) => {
    const sim = grabWorld(carried);
    // Draws just under 1 take the most and let the thief escape the chase.
    fixRandom(sim, [0.999]);
    sim.beginTicketGrab();
    grabUntil(sim, () => sim.ticketGrab === null);
    expect(sim.hero.carried.get(TICKETS)).toBe(carried - taken);
    expect(rows(sim, 'veso.theft').map((r) => [r.text, r.dr, r.cr])).toEqual([
      [`Vé số bị giật ${taken} tờ (không đòi lại được)`, '811', '156'],
    ]);
  });

  it('makes the caught thief pay for the tickets he took, booked as their sale', () => {
    const sim = grabWorld(20);
    sim.beginTicketGrab();
    grabUntil(sim, () => sim.ticketGrab?.sub === 2);
    const grab = sim.ticketGrab!;
    grab.outcome = 'caught';
    grabUntil(sim, () => sim.ticketGrab?.sub === 3);
    expect(sim.angelLive()).toBe(true);
    grabUntil(sim, () => sim.ticketGrab === null);
    expect(sim.hero.carried.get(TICKETS)).toBe(20 - grab.qty);
    expect(rows(sim, 'veso.theft')).toEqual([]);
    expect(rows(sim, 'veso.sell').map((r) => [r.amount, r.text])).toEqual([
      [grab.qty * 10, `Đòi lại tiền ${grab.qty} tờ vé bị giật (đã gồm VAT)`],
    ]);
    expect(sim.angelLive()).toBe(false);
  });
});

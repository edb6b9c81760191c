import { describe, expect, it } from 'vitest';
import { defaultWorldConfig } from '../../../shared';
import { Sim } from '../../index';
import { dailyBookCheck, STEP, tendStall, WHOLE_DAYS } from '../../__tests__';
import { STREET_QUEST } from '../../business/__tests__';
import { isCirclePerson } from '../circles/circles';

// Twenty days of a player who works on the neighbourhood through the real
// world step: a staffed stall, treats and family questions in person every
// morning, invitations, staff errands whenever one can start, a circle person
// met for a fee, and the anchors of one circle treated until they vouch.
// Every day the books must equal the world without a correction, and no
// score may pass its cap. The days are short and the street thin, so that
// the run stays quick.

const SEED = 20260926;
const DAYS = 20;
const DAY_LENGTH = 90;
const CROWD = 0.3;
const SEED_MONEY = 6000;
const STALL = 'xoi';
const STAFF = 2;
/** The circle whose anchors the player courts. */
const COURTED = 'hui';
const TREATS_A_MORNING = 6;
const STORY_TRUST = 2;
/** Seconds between the player's looks at whether an errand can start. */
const ERRAND_TRIES_EVERY = 4;

interface Tally {
  contacts: number;
  errands: number;
  met: number;
}

function playerWorld(): Sim {
  const sim = new Sim({ ...defaultWorldConfig, dayLength: DAY_LENGTH }, SEED);
  // A thinner street: the player's own contacts are what the run is about.
  sim.perfCrowd = CROWD;
  sim.questsDone.add(STREET_QUEST);
  sim.reconcileBooks();
  sim.receive('invest', 'Nhà đầu tư rót vốn', SEED_MONEY);
  expect(sim.buildStall(0, STALL)).toBeNull();
  return sim;
}

/** The scores the book may hold: none below 0, none above 100, no unopened circle person above 5.9. */
function capProblems(sim: Sim): string[] {
  const problems: string[] = [];
  for (const [key, r] of Object.entries(sim.social.rel)) {
    const id = Number(key);
    const cap = isCirclePerson(id) && sim.social.open?.[id] === undefined ? 5.9 : 100;
    if (!(r.t >= 0 && r.t <= cap + 1e-9)) problems.push(`day ${sim.day}: ${id} holds ${r.t}, capped at ${cap}`);
  }
  return problems;
}

/** The morning's contacts in person: the courted anchors and the best acquaintances. */
function morningRound(sim: Sim, tally: Tally): void {
  const anchors = sim.circles.anchors[COURTED];
  const best = sim.soc.acquaintances().filter((id) => id < 9000 && !anchors.includes(id));
  for (const id of [...anchors, ...best].slice(0, TREATS_A_MORNING)) {
    if (sim.contact('treat', id).endsWith('thân hơn một chút')) tally.contacts += 1;
    if (sim.contact('family', id).endsWith('gia phả thêm một người')) tally.contacts += 1;
  }
  const invited = best.find((id) => sim.soc.tier(id) >= 1);
  if (invited !== undefined && sim.contact('invite', invited).startsWith('Đã nhắn')) tally.contacts += 1;
  // A story's beat speaks well of a circle person the player has not been let in with.
  const deeper = Object.values(sim.circles.meta).find((m) => m.depth === 2 && m.circle === COURTED)!;
  sim.soc.gain(deeper.rid, 'help', STORY_TRUST, sim.day);
  if (tally.met === 0) {
    const stranger = Object.values(sim.circles.meta).find((m) => m.depth === 1 && m.circle !== COURTED)!;
    if (sim.circleMeet(stranger.rid).startsWith('Đã làm quen')) tally.met += 1;
  }
}

describe('a soak of the social life', () => {
  it('keeps the books equal to the world and every score within its cap through twenty days', () => {
    const sim = playerWorld();
    const booksOfTheDay = dailyBookCheck(sim);
    const tally: Tally = { contacts: 0, errands: 0, met: 0 };
    sim.bus.on({ verb: 'secretDone' }, (e) => {
      if (e.data.story === 'bulk') tally.errands += 1;
    });
    const problems: string[] = [];
    let morningDone = 0;
    let errandAt = 0;
    while (sim.day <= DAYS && !sim.gameOver) {
      sim.update(STEP);
      tendStall(sim, STAFF);
      if (sim.selling && sim.hour >= 8 && morningDone < sim.day) {
        morningDone = sim.day;
        morningRound(sim, tally);
      }
      if (sim.selling && sim.hour >= 9 && sim.elapsed >= errandAt) {
        errandAt = sim.elapsed + ERRAND_TRIES_EVERY;
        for (const kind of ['family', 'treat'] as const) if (sim.bulkPlan(kind).error === null) sim.startBulk(kind);
      }
      if (sim.phase !== 'summary') continue;
      problems.push(...booksOfTheDay(), ...capProblems(sim));
      sim.startDay();
    }
    expect(problems).toEqual([]);
    expect(sim.gameOver).toBeNull();
    // The run did what it meant to: contacts, errands come back, the fee paid, and the courted circle opened.
    expect(tally.contacts).toBeGreaterThan(DAYS);
    expect(tally.errands).toBeGreaterThan(0);
    expect(tally.met).toBe(1);
    expect(sim.circleDepth(COURTED)).toBeGreaterThan(0);
  }, WHOLE_DAYS);
});

import { describe, expect, it } from 'vitest';
import { defaultWorldConfig } from '../../../../shared';
import { Sim, type Person } from '../../../index';
import { dailyBookCheck, STEP, tendStall, WHOLE_DAYS } from '../../../__tests__';
import { STREET_QUEST } from '../../../business/__tests__';

// Fifteen short days of a player who answers every card the visits bring:
// the investor's offers (taken and declined in turn), the neighbours' surprise
// requests, the tax officer's, the landlord's and the lease's cards. The ticket
// stand is the lottery tower, so chú Tư comes once, and the player carries
// tickets, so the thief may come. The street's own cards are answered too: a
// raid waiting for its answer or a gang's demand holds the street, and every
// visit after it would wait with it. Every day the books must equal the world,
// and at every summary no stage may be left held and no visitor left on the
// street without his visit.

const SEED = 20261216;
const DAYS = 15;
const DAY_LENGTH = 90;
const CROWD = 0.3;
const SEED_MONEY = 8000;
const STALL = 'xoi';
const STAFF = 2;
const TICKETS = 'veso';
const TOWER_LEVEL = 3;
/** The casts of the visits, each held only while its visit runs. */
const VISIT_CASTS: Record<string, (sim: Sim, p: Person) => boolean> = {
  angel: (sim, p) => sim.angelVisit?.personId === p.id,
  tuVisit: (sim, p) => sim.tuVisit?.pid === p.id,
  grab: (sim, p) => sim.ticketGrab?.pid === p.id,
  surprise: (sim, p) => sim.surpriseVisit?.pid === p.id,
};

interface Tally {
  offers: number;
  surprises: number;
  tower: number;
}

function playerWorld(): Sim {
  const sim = new Sim({ ...defaultWorldConfig, dayLength: DAY_LENGTH }, SEED);
  sim.perfCrowd = CROWD;
  sim.questsDone.add(STREET_QUEST);
  sim.reconcileBooks();
  sim.receive('invest', 'Vốn', SEED_MONEY);
  sim.goodsLevels.set(TICKETS, TOWER_LEVEL);
  expect(sim.buildStall(0, STALL)).toBeNull();
  return sim;
}

/** Answers whatever card is up, as the player would. */
function answerCards(sim: Sim, tally: Tally): void {
  if (sim.angelOffer && sim.angelVisit?.phase === 'offer') {
    tally.offers += 1;
    if (tally.offers % 2 === 1) sim.acceptAngel();
    else sim.skipAngel();
  }
  if (sim.surpriseCard) {
    const taken = (sim.surpriseAnswers() ?? []).find((a) => sim.chooseSurprise(a.id) === null);
    if (taken) tally.surprises += 1;
  }
  if (sim.taxAsk) sim.answerTax('pay');
  if (sim.gripeAsk) sim.answerGripe('talk');
  if (sim.leaseAsk) sim.answerLease('pay');
  if (sim.raid?.phase === 'choice') sim.resolveRaid('fine');
  if (sim.incident) sim.resolveIncident(true);
}

/** What a summary must not hold: a stage, or a visitor whose visit is over. */
function stageProblems(sim: Sim): string[] {
  const problems: string[] = [];
  if (sim.angelLive()) problems.push(`day ${sim.day}: a visit holds the stage at the summary`);
  if (sim.stageCast.length > 0 && !sim.angelLive()) problems.push(`day ${sim.day}: a stage cast without a visit`);
  for (const p of sim.people) {
    const own = p.cast ? VISIT_CASTS[p.cast] : undefined;
    if (p.state !== 'gone' && own && !own(sim, p)) problems.push(`day ${sim.day}: ${p.cast} #${p.id} outlived its visit`);
    if (p.state !== 'gone' && p.react?.kind === 'yield' && p.react.zone === undefined && !sim.angelStageNow && p.react.t > 1.6) {
      problems.push(`day ${sim.day}: #${p.id} still steps aside from a stage gone`);
    }
  }
  return problems;
}

describe('a soak of the visits', () => {
  it('keeps the books equal to the world and leaves no stage held through fifteen days of answered cards', () => {
    const sim = playerWorld();
    const booksOfTheDay = dailyBookCheck(sim);
    const tally: Tally = { offers: 0, surprises: 0, tower: 0 };
    sim.bus.on({ subject: 'game', verb: 'tuVisit' }, () => (tally.tower += 1));
    const problems: string[] = [];
    while (sim.day <= DAYS && !sim.gameOver) {
      sim.update(STEP);
      tendStall(sim, STAFF);
      answerCards(sim, tally);
      if (sim.phase !== 'summary') continue;
      problems.push(...booksOfTheDay(), ...stageProblems(sim));
      sim.startDay();
    }
    expect(problems).toEqual([]);
    expect(sim.gameOver).toBeNull();
    // The run met what it was for: offers answered both ways, a deal paid, a request answered, the tower visit once.
    expect(tally.offers).toBeGreaterThanOrEqual(2);
    expect(sim.angel.deals).toBeGreaterThanOrEqual(1);
    expect(tally.surprises).toBeGreaterThan(0);
    expect(tally.tower).toBe(1);
  }, WHOLE_DAYS);
});

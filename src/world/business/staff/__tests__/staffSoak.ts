// The staff through a run of whole days: three stalls and the ticket stand
// staffed, the street thinned so that the staff's own work fills the day. The
// run collects every worker held at one task or one shift change too long,
// every day whose books disagree with the world, and every day whose booked
// wages differ from what its statistics say was earned. Each long run of the
// staff is a file of its own, so that the runs go beside each other.

import { expect, vi } from 'vitest';
import type { JournalEntry, Sim } from '../../../index';
import { STEP } from '../../../__tests__';
import { bookProblems, openStall, tradeWorld } from './staffFixture';

/** A worker holding one task, or one shift change, longer than this is stuck. */
const TASK_LIMIT = 60;
const SHIFT_LIMIT = 90;
const CEREMONY_SECS = 10.5;
/** A day ends well within this many seconds of the whole world's step. */
const DAY_LIMIT = 500;

export interface StaffRun {
  sim: Sim;
  stuck: string[];
  problems: string[];
  /** Sums of the wage entries booked, by key. */
  wages: (key: string) => number;
}

interface Hold {
  what: string;
  since: number;
}

function staffedStreet(seed: number, firstDay: number): Sim {
  const sim = tradeWorld(20000, 5, seed);
  if (firstDay !== sim.day) {
    // A run from a later day starts there as a loaded game would: the day's record is that day's.
    sim.day = firstDay;
    sim.today = sim.freshStats();
  }
  while (sim.slots.length < 3) sim.addSlot();
  openStall(sim, 0, 'xoi', 2, 120);
  openStall(sim, 1, 'nuocmia', 2, 120);
  openStall(sim, 2, 'caphe', 1, 60);
  sim.perfCrowd = 0.2;
  // The prize ceremony's own step is the social life's; here it simply ends on its timing.
  vi.spyOn(sim, 'updateCeremony').mockImplementation((dt) => {
    const ceremony = sim.ceremony;
    if (ceremony && (ceremony.t += dt) > CEREMONY_SECS) sim.ceremony = null;
  });
  sim.setStaff(0, 2);
  sim.setStaff(1, 2);
  sim.setStaff(2, 1);
  sim.setGoodsStaff('veso', 2);
  return sim;
}

/** Runs the staffed street from `firstDay` through `days` whole days, settling each summary as a player does. */
export function soakStaff(seed: number, firstDay: number, days: number): StaffRun {
  const sim = staffedStreet(seed, firstDay);
  const wageEntries: JournalEntry[] = [];
  sim.journalHook = (_, entry) => {
    if (entry.key.startsWith('wage')) wageEntries.push(entry);
  };
  const holds = new Map<string, Hold>();
  const stuck: string[] = [];
  const problems: string[] = [];

  const watch = () => {
    for (const w of sim.workers) {
      const task = w.task?.kind;
      const moving = w.shift !== 'working' && w.shift !== 'off' ? `shift:${w.shift}` : null;
      const what = task && task !== 'setup' ? `task:${task}:${w.servingId ?? ''}` : (moving ?? '');
      const hold = holds.get(w.id);
      if (!hold || hold.what !== what) holds.set(w.id, { what, since: sim.elapsed });
      else if (what && sim.elapsed - hold.since > (moving ? SHIFT_LIMIT : TASK_LIMIT)) {
        stuck.push(`day ${sim.day} ${sim.hour.toFixed(2)}h ${w.id} ${what}`);
        holds.set(w.id, { what, since: sim.elapsed });
      }
    }
  };

  for (let day = firstDay; day < firstDay + days; day++) {
    for (let i = 0; sim.phase !== 'summary' && i < DAY_LIMIT / STEP; i++) {
      sim.update(STEP);
      watch();
    }
    expect(sim.phase).toBe('summary');
    problems.push(...bookProblems(sim).map((p) => `day ${day}: ${p}`));
    const stats = sim.lastDay;
    const earned =
      Object.values(stats?.bySlot ?? {}).reduce((s, l) => s + (l.wage ?? 0), 0) +
      Object.values(stats?.goods ?? {}).reduce((s, g) => s + (g.wage ?? 0), 0);
    const accrued = wageEntries.filter((e) => e.day === day && e.key === 'wage.accrue').reduce((s, e) => s + e.amount, 0);
    if (Math.abs(accrued - earned) > 0.5) problems.push(`day ${day}: earned ${earned}, booked ${accrued}`);
    // What a player settles from the day summary: the agent's tickets and any taxes due.
    sim.payAgent(sim.agentDebt);
    if (sim.taxes.due) sim.payTaxes();
    sim.startDay();
    expect(sim.gameOver).toBeNull();
  }
  const wages = (key: string) => wageEntries.filter((e) => e.key === key).reduce((s, e) => s + e.amount, 0);
  return { sim, stuck, problems, wages };
}

/** Nobody stuck, the books equal to the world every day, and every wage accrued either paid or owed. */
export function expectSoundStaff(run: StaffRun): void {
  expect(run.stuck).toEqual([]);
  expect(run.problems).toEqual([]);
  expect(run.wages('wage.accrue')).toBeGreaterThan(0);
  expect(run.wages('wage') + run.sim.wageOwed).toBeCloseTo(run.wages('wage.accrue') + run.wages('wage.owed'), 6);
}

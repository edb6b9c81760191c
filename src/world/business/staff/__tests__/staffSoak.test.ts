import { describe, expect, it, vi } from 'vitest';
import type { JournalEntry } from '../../../index';
import { STEP } from '../../../__tests__/worldFixture';
import { bookProblems, openStall, tradeWorld } from './staffFixture';

const DAYS = 30;
/** A worker holding one task, or one shift change, longer than this is stuck. */
const TASK_LIMIT = 60;
const SHIFT_LIMIT = 90;
const CEREMONY_SECS = 10.5;

interface Hold {
  what: string;
  since: number;
}

describe('staff through thirty days', () => {
  it('never stick at a task, keep the books equal to the world and are paid once for every hour', () => {
    const sim = tradeWorld(20000, 5);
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

    for (let day = 1; day <= DAYS; day++) {
      for (let i = 0; sim.phase !== 'summary' && i < 500 / STEP; i++) {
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

    const sum = (key: string) => wageEntries.filter((e) => e.key === key).reduce((s, e) => s + e.amount, 0);
    expect(stuck).toEqual([]);
    expect(problems).toEqual([]);
    expect(sum('wage.accrue')).toBeGreaterThan(0);
    expect(sum('wage') + sim.wageOwed).toBeCloseTo(sum('wage.accrue') + sum('wage.owed'), 6);
  }, 30 * 60_000);
});

import { describe, expect, it, vi } from 'vitest';
import { livelinessAt, Sim, worldInputs, type JournalEntry, type WorldInputs } from '../../index';
import { newWorld, setHour, STEP, worldState } from '../../__tests__';

const QUIET = livelinessAt(0);
const LIVELIEST = livelinessAt(2);
const VIEW = { viewLeft: 400, viewRight: 1480 };

/** A world at 9:00 with the view on the first lots. */
function morning(inputs: Partial<WorldInputs>): Sim {
  const sim = newWorld(20260925, { ...VIEW, ...inputs });
  setHour(sim, 9);
  return sim;
}

function stepAll(worlds: Sim[], seconds: number): void {
  for (let i = 0; i < Math.round(seconds / STEP); i++) for (const sim of worlds) sim.update(STEP);
}

describe('a world’s inputs', () => {
  it('are read and written by their names on the world', () => {
    const hook = vi.fn();
    const sim = new Sim(undefined, 1, { lively: LIVELIEST, journalHook: hook, viewLeft: 200 });
    expect([sim.lively, sim.journalHook, sim.viewLeft, sim.viewRight]).toEqual([LIVELIEST, hook, 200, 1080]);
    sim.viewRight = 2000;
    sim.perfCrowd = 0.4;
    expect(sim.inputs).toMatchObject({ viewRight: 2000, perfCrowd: 0.4 });
  });

  it('take an input given as undefined as not given, and refuse a name they do not know', () => {
    expect(worldInputs({ perfCrowd: undefined }).perfCrowd).toBe(1);
    expect(() => worldInputs({ crowd: 1 } as Partial<WorldInputs>)).toThrow('unknown world input: crowd');
  });

  it('stay out of snapshots and are never overwritten by one', () => {
    const sim = morning({ perfCrowd: 0.5 });
    const record = sim.worldSnapshot();
    expect(Object.keys(record).filter((name) => name in sim.inputs || name === 'inputs')).toEqual([]);
    sim.restoreWorld({ ...record, inputs: { perfCrowd: 2 }, perfCrowd: 2, viewLeft: 9000 });
    expect([sim.perfCrowd, sim.viewLeft]).toEqual([0.5, 400]);
  });
});

describe('two worlds of one seed in one process', () => {
  it('step alike whatever liveliness the other runs at', () => {
    const alone = morning({ lively: QUIET });
    stepAll([alone], 40);
    const quiet = morning({ lively: QUIET });
    const lively = morning({ lively: LIVELIEST });
    stepAll([quiet, lively], 40);
    expect(worldState(quiet)).toBe(worldState(alone));
    // The setting reaches its own world: the liveliest street has drawn otherwise.
    expect(worldState(lively)).not.toBe(worldState(quiet));
    expect(quiet.lively).toBe(QUIET);
  }, 60_000);

  it('hand their journal entries and repairs each to its own hooks', () => {
    const entries = { a: [] as JournalEntry[], b: [] as JournalEntry[] };
    const fixes = { a: [] as string[], b: [] as string[] };
    const a = morning({ journalHook: (_gid, e) => entries.a.push(e), onFix: (name) => fixes.a.push(name) });
    const b = morning({ journalHook: (_gid, e) => entries.b.push(e), onFix: (name) => fixes.b.push(name) });
    a.book('thu', 'quest', 'Thưởng', 5);
    a.coins = -30;
    stepAll([a, b], 3);
    expect(entries.a.map((e) => e.key)).toContain('quest');
    expect(entries.b).toEqual([]);
    expect(fixes).toEqual({ a: ['tiền âm'], b: [] });
  });
});

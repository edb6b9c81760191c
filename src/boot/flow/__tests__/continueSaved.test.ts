// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { MemoryStorage } from '../../../platform/store/__tests__';
import { SaveLoader } from '../../../platform/store';
import { DEFAULT_SEED, Sim } from '../../../world';
import { continueSaved, type ContinueEnv } from '../continueSaved';
import { flowKeys } from '../flowTexts';

const BUILD = '0.1.8+test';

function savedGame(storage: MemoryStorage, change: (sim: Sim) => void): Sim {
  const sim = new Sim(undefined, DEFAULT_SEED);
  sim.playerName = 'Bé Na';
  change(sim);
  storage.setItem('quenvale/save/v3', JSON.stringify(sim.save()));
  storage.setItem('quenvale/save/v3/build', BUILD);
  return sim;
}

function env(storage: MemoryStorage, { played = false, certificate = null as string | null } = {}): ContinueEnv & { shown: unknown[] } {
  const shown: unknown[] = [];
  const source = () => storage;
  return {
    shown,
    loader: new SaveLoader({ storage: source, front: { queueBackup: () => {} }, now: () => 1, buildId: BUILD, trackException: () => {} }),
    storage: source,
    makeWorld: () => new Sim(undefined, 7),
    playedBefore: () => played,
    certificateName: () => certificate,
    meetSpecials: vi.fn(),
    pruneArchive: async () => {},
    stopTicker: vi.fn(),
    buildId: BUILD,
    syncReport: async (input) => {
      shown.push(input);
    },
  };
}

const inPrologue = (sim: Sim) => {
  sim.prologue = { id: 'p1', fired: 2, collapsed: false, debt: 0, spent: 0 };
  sim.story.seen = { kept: 1 };
};

describe('continuing a saved game', () => {
  it('gives the saved world with its day and cash, and no report for the same build', async () => {
    const storage = new MemoryStorage();
    const saved = savedGame(storage, (sim) => {
      sim.day = 6;
      sim.coins = 777;
    });
    const e = env(storage);
    const outcome = await continueSaved(null, e);
    expect(outcome.ok).toBe(true);
    expect(outcome.restart).toBeNull();
    expect([outcome.sim?.day, outcome.sim?.coins, outcome.sim?.playerName]).toEqual([saved.day, 777, 'Bé Na']);
    expect(e.meetSpecials).toHaveBeenCalledOnce();
    expect(e.shown).toEqual([]);
  });

  it.each([
    ['no certificate', 'Bé Na', null, 'Bé Na'],
    ['a certificate under another name', 'Bé Na', 'Cô Ba', 'Bé Na'],
  ])('still in its prologue, played before, with %s, starts over under the world’s name and the same ties', async (_case, player, certificate, name) => {
    const storage = new MemoryStorage();
    savedGame(storage, (sim) => {
      inPrologue(sim);
      sim.playerName = player;
    });
    const outcome = await continueSaved(null, env(storage, { played: true, certificate }));
    expect(outcome.restart?.name).toBe(name);
    expect(outcome.restart?.ties.story?.seen).toEqual({ kept: 1 });
    expect(storage.getItem(flowKeys.prologueDone)).toBe('1');
  });

  it('still in its prologue that was never finished goes on with it', async () => {
    const storage = new MemoryStorage();
    savedGame(storage, inPrologue);
    const outcome = await continueSaved(null, env(storage));
    expect(outcome.restart).toBeNull();
    expect(outcome.sim?.prologue?.id).toBe('p1');
  });

  it('from another build shows the sync report with all five checks good', async () => {
    const storage = new MemoryStorage();
    savedGame(storage, (sim) => {
      sim.coins = 321;
    });
    storage.setItem('quenvale/save/v3/build', '0.1.7+old');
    const e = env(storage);
    await continueSaved(null, e);
    expect(e.stopTicker).toHaveBeenCalled();
    const report = e.shown[0] as { checks: Array<{ ok: boolean }>; build: string };
    expect(report.checks.map((c) => c.ok)).toEqual([true, true, true, true, true]);
    expect(report.build).toBe('8+test');
  });

  it('with nothing saved gives no world', async () => {
    const outcome = await continueSaved(null, env(new MemoryStorage()));
    expect(outcome.sim).toBeNull();
  });
});

import { describe, expect, it, vi } from 'vitest';
import { MemoryStorage } from '../../../platform/store/__tests__';
import type { SaveRecord, StoreBackend } from '../../../platform/store';
import { DEFAULT_SEED, Sim } from '../../../world';
import { commitSync, goodCopy, syncChecks } from '../syncReport';

function world() {
  const sim = new Sim(undefined, DEFAULT_SEED);
  sim.coins = 1234.4;
  return sim;
}

describe('the sync checks', () => {
  it('are all good for a save and the world it became', () => {
    const sim = world();
    const fresh = sim.save() as unknown as Record<string, unknown>;
    expect(syncChecks(fresh, sim, fresh).map((c) => [c.label, c.ok])).toEqual([
      ['Tiền mặt', true],
      ['Ngày', true],
      ['Quầy', true],
      ['Nhân viên thuê', true],
      ['Vốn chờ nhận', true],
    ]);
  });

  it.each([
    ['cash two off', { coins: 1236 }, 'Tiền mặt'],
    ['another day', { day: 9 }, 'Ngày'],
    ['a stall more', { slots: [{ stallId: 'a' }, { stallId: 'b' }, { stallId: null }] }, 'Quầy'],
    ['a worker more', { workers: [{}, {}] }, 'Nhân viên thuê'],
    ['capital waiting', { angel: { pending: { amount: 300 } } }, 'Vốn chờ nhận'],
  ])('%s fails its row', (_case, change, label) => {
    const sim = world();
    const fresh = sim.save() as unknown as Record<string, unknown>;
    const failed = syncChecks({ ...fresh, ...change }, sim, fresh).filter((c) => !c.ok).map((c) => c.label);
    expect(failed).toEqual([label]);
  });

  it('a save without workers passes the staff row', () => {
    const sim = world();
    const fresh = { ...(sim.save() as unknown as Record<string, unknown>), workers: [{}] };
    const { workers: _left, ...raw } = fresh;
    expect(syncChecks(raw, sim, fresh).find((c) => c.label === 'Nhân viên thuê')?.ok).toBe(true);
  });
});

function storeWith(rows: Map<string, SaveRecord>, putFails = false): StoreBackend {
  return {
    get: async (slot: string) => rows.get(slot) ?? null,
    put: async (slot: string, core: string) => {
      if (putFails) throw new DOMException('no', 'InvalidStateError');
      rows.set(slot, { core, world: null, at: 1 } as unknown as SaveRecord);
    },
  } as unknown as StoreBackend;
}

function commitEnv(storage: MemoryStorage, store: StoreBackend | null) {
  return {
    storage: () => storage,
    writeMirror: (text: string) => storage.setItem('quenvale/save/v3', text),
    store: () => store,
    waitStore: async () => store,
    putMain: (slot: string, text: string) => store!.put(slot, text, null, { v: 4, day: 1, coins: 0 }),
    track: vi.fn(),
    buildId: 'b1',
  };
}

describe('committing a checked save', () => {
  const meta = { v: 4, day: 1, coins: 1234 };

  it('writes both copies, reads them back and marks the build', async () => {
    const sim = world();
    const text = JSON.stringify(sim.save());
    expect(goodCopy(text, sim)).toBe(true);
    const storage = new MemoryStorage();
    const rows = new Map<string, SaveRecord>();
    const env = commitEnv(storage, storeWith(rows));
    expect(await commitSync(env, text, meta, sim)).toBe(true);
    expect(rows.get('main')?.core).toBe(text);
    expect(storage.getItem('quenvale/save/v3/build')).toBe('b1');
    expect(env.track).not.toHaveBeenCalled();
  });

  it('frees the snapshot to fit the mirror, and reports a store that fails as partial', async () => {
    const sim = world();
    const text = JSON.stringify(sim.save());
    const storage = new MemoryStorage();
    storage.setItem('quenvale/save/v3/world', 'x'.repeat(text.length));
    storage.quota = storage.used() + text.length;
    const env = commitEnv(storage, storeWith(new Map(), true));
    expect(await commitSync(env, text, meta, sim)).toBe(true);
    expect(storage.getItem('quenvale/save/v3')).toBe(text);
    expect(env.track).toHaveBeenCalledWith('sync_partial', {
      why: 'mirror:QuotaExceededError db:InvalidStateError',
      mirror: true,
      db: false,
    });
  });

  it('fails when neither copy reads back', async () => {
    const sim = world();
    const storage = new MemoryStorage();
    storage.quota = 10;
    const env = commitEnv(storage, null);
    expect(await commitSync(env, JSON.stringify(sim.save()), meta, sim)).toBe(false);
    expect(env.track).toHaveBeenCalledWith('sync_fail', { why: 'mirror:QuotaExceededError' });
    expect(storage.getItem('quenvale/save/v3/build')).toBeNull();
  });
});

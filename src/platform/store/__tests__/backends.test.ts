import { IDBFactory } from 'fake-indexeddb';
import { afterEach, describe, expect, it } from 'vitest';
import { IdbStore } from '../IdbStore';
import { LocalStore } from '../LocalStore';
import { NativeSqlStore } from '../NativeSqlStore';
import { OpfsSqliteStore } from '../OpfsSqliteStore';
import type { SaveMeta, StoreBackend } from '../StoreBackend';
import { openSqlite, sqlPluginStandIn } from './betterSqlite';
import { fakeWorkers } from './fakeWorker';
import { MemoryStorage } from './memoryStorage';

interface Made {
  store: StoreBackend;
  close(): void;
}

const clock = { now: 1_000 };
const now = () => clock.now;

const databaseBackends: Array<[string, () => Made]> = [
  [
    'NativeSqlStore',
    () => {
      const db = openSqlite();
      return { store: new NativeSqlStore({ bridge: () => sqlPluginStandIn(db), now }), close: () => db.close() };
    },
  ],
  [
    'OpfsSqliteStore',
    () => {
      const db = openSqlite();
      const workers = fakeWorkers(db, now);
      const store = new OpfsSqliteStore({ startWorker: workers.start, now });
      return { store, close: () => (store.close(), db.close()) };
    },
  ],
  [
    'IdbStore',
    () => {
      const store = new IdbStore({ indexedDB: new IDBFactory(), now });
      return { store, close: () => store.close() };
    },
  ],
];

const allBackends: Array<[string, () => Made]> = [
  ...databaseBackends,
  [
    'LocalStore',
    () => {
      const storage = new MemoryStorage();
      return { store: new LocalStore({ storage: () => storage }), close: () => {} };
    },
  ],
];

const meta = (day: number, at?: number): SaveMeta => ({ v: 4, day, coins: day * 10.4, at, build: 'b1' });
const core = (day: number) => JSON.stringify({ v: 4, day, coins: day * 10 });

let made: Made | null = null;
async function open(make: () => Made): Promise<StoreBackend> {
  clock.now = 1_000;
  made = make();
  await made.store.ready();
  return made.store;
}

afterEach(() => {
  made?.close();
  made = null;
});

describe.each(allBackends)('%s, what every back-end keeps', (_name, make) => {
  it('reads back a put with its text, its world and its figures', async () => {
    const store = await open(make);
    await store.put('main', core(2), 'world-text', meta(2, 500));
    const row = await store.get('main');
    expect(row).toMatchObject({ slot: 'main', core: core(2), world: 'world-text', day: 2, v: 4 });
    expect(await store.get('other')).toBeNull();
  });

  it('writes an object world with its maps and sets as world JSON', async () => {
    const store = await open(make);
    const world = { people: new Map([[1, { name: 'Lan' }]]), seen: new Set(['a']) };
    await store.put('main', core(1), world, meta(1, 10));
    expect((await store.get('main'))?.world).toBe('{"people":{"__map":[[1,{"name":"Lan"}]]},"seen":{"__set":["a"]}}');
  });

  it.each([
    ['a null world keeps the stored one', 'old', null, 'old'],
    ['a world text replaces it', 'old', 'new', 'new'],
  ])('%s', async (_case, first, second, expected) => {
    const store = await open(make);
    await store.put('main', core(1), first, meta(1, 10));
    await store.put('main', core(2), second, meta(2, 20));
    expect(await store.get('main')).toMatchObject({ core: core(2), world: expected });
  });

  it('stores null for a new slot put without a world', async () => {
    const store = await open(make);
    await store.put('main', core(1), null, meta(1, 10));
    expect((await store.get('main'))?.world).toBeNull();
  });

  it('removes a slot', async () => {
    const store = await open(make);
    await store.put('main', core(1), 'w', meta(1, 10));
    await store.remove('main');
    expect(await store.get('main')).toBeNull();
    expect(await store.list()).toEqual([]);
  });

  it('keeps key-value pairs, the later value winning', async () => {
    const store = await open(make);
    expect(await store.kvGet('k')).toBeNull();
    await store.kvSet('k', 'one');
    await store.kvSet('k', 'two');
    expect(await store.kvGet('k')).toBe('two');
  });

});

describe.each(databaseBackends)('%s, what the database back-ends keep', (_name, make) => {
  it('records the meta with coins rounded and the time of the write when none is given', async () => {
    const store = await open(make);
    clock.now = 77_000;
    await store.put('main', core(3), null, meta(3));
    expect(await store.get('main')).toMatchObject({ v: 4, day: 3, coins: 31, at: 77_000 });
  });

  it('lists slots newest first', async () => {
    const store = await open(make);
    await store.put('a', core(1), null, meta(1, 300));
    await store.put('b', core(2), null, meta(2, 900));
    await store.put('c', core(3), null, meta(3, 600));
    expect(await store.list()).toEqual([
      { slot: 'b', day: 2, coins: 21, at: 900, v: 4 },
      { slot: 'c', day: 3, coins: 31, at: 600, v: 4 },
      { slot: 'a', day: 1, coins: 10, at: 300, v: 4 },
    ]);
  });

  it('keeps the newest copies of a kind and leaves other kinds alone', async () => {
    const store = await open(make);
    await store.backup('backup', 'keep me', meta(9, 5));
    for (let day = 1; day <= 4; day++) await store.backup('day', `day ${day}`, meta(day, day * 100), { keep: 3 });
    const days = await store.backups('day');
    expect(days.map((b) => b.day)).toEqual([4, 3, 2]);
    expect(days[0]).toMatchObject({ kind: 'day', at: 400, coins: 42, v: 4 });
    expect(days[0].id).toBeGreaterThan(days[1].id);
    expect(await store.getBackup(days[2].id)).toBe('day 2');
    const all = await store.backups();
    expect(all.map((b) => b.kind)).toEqual(['day', 'day', 'day', 'backup']);
    expect(await store.getBackup(all[3].id)).toBe('keep me');
  });

  it('keeps three copies when no count is given, and as many as asked', async () => {
    const store = await open(make);
    for (let i = 0; i < 12; i++) await store.backup('rescue', `r${i}`, meta(i, i), { keep: 10 });
    for (let i = 0; i < 5; i++) await store.backup('backup', `b${i}`, meta(i, i));
    expect(await store.backups('rescue')).toHaveLength(10);
    expect(await store.backups('backup')).toHaveLength(3);
  });

  it('adds a copy asked for only if absent once', async () => {
    const store = await open(make);
    await store.backup('pre-migrate-v3', 'first', meta(1, 10), { onlyIfAbsent: true });
    await store.backup('pre-migrate-v3', 'second', meta(2, 20), { onlyIfAbsent: true });
    const copies = await store.backups('pre-migrate-v3');
    expect(copies).toHaveLength(1);
    expect(await store.getBackup(copies[0].id)).toBe('first');
  });
  it('answers null for a backup id it does not hold', async () => {
    const store = await open(make);
    expect(await store.getBackup(12345)).toBeNull();
  });
});

it.each([
  ['NativeSqlStore', 2],
  ['OpfsSqliteStore', 2],
  ['IdbStore', 1],
  ['LocalStore', 0],
])('%s reports schema version %i', async (name, version) => {
  const store = await open(allBackends.find(([n]) => n === name)![1]);
  expect(await store.schemaVersion()).toBe(version);
});

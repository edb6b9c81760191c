import { describe, expect, it } from 'vitest';
import { pickBestSave } from '../bestSave';
import { forcedStoreKind, storeOrder } from '../openStore';
import type { SaveRecord, StoreBackend } from '../StoreBackend';
import { NativeSqlStore } from '../NativeSqlStore';
import { openSqlite, sqlPluginStandIn } from './betterSqlite';
import { opfsKind } from '../storeKinds';
import { failing, testFront, workingMakers } from './frontEnv';

const save = (day: number, coins = 0) => JSON.stringify({ v: 4, day, coins });

describe('choosing the back-end', () => {
  it.each([
    [false, null, ['sqlite-opfs', 'idb', 'local']],
    [true, null, ['sqlite-native', 'idb', 'local']],
    [false, 'idb', ['idb', 'local']],
    [false, 'local', ['local']],
    [false, 'sqlite-native', ['sqlite-native', 'sqlite-opfs', 'idb', 'local']],
  ])('in the shell %s, forced %s, tries %j', (native, forced, order) => {
    expect(storeOrder(native, forced)).toEqual(order);
  });

  it.each([
    ['?store=idb', null, 'idb'],
    ['?store=postgres', 'local', null],
    ['', 'local', 'local'],
    ['', 'sqlite-native', 'sqlite-native'],
    ['', 'IDB', null],
  ])('reads the forced kind from %j and the stored %j as %j', (query, stored, kind) => {
    const { env, storage } = testFront({ query });
    if (stored) storage.setItem('quenvale/store/force', stored);
    expect(forcedStoreKind(env)).toBe(kind);
  });

  it('counts a storage that throws as no forced kind', () => {
    const { env, storage } = testFront();
    storage.broken = true;
    expect(forcedStoreKind(env)).toBeNull();
  });

  it('never tries SQLite when the page asks for IndexedDB', async () => {
    const tried: string[] = [];
    const makers = workingMakers();
    const spy = Object.fromEntries(
      Object.entries({ ...makers, [opfsKind]: failing('x') }).map(([kind, make]) => [kind, () => (tried.push(kind), make())]),
    );
    const { front } = testFront({ query: '?store=idb', makers: spy });
    expect((await front.startStore())?.kind).toBe('idb');
    expect(tried).toEqual(['idb']);
  });

  it('retries a database locked by a closing tab, and opens at a later attempt', async () => {
    let attempts = 0;
    const makers = workingMakers();
    const { front, waits } = testFront({
      makers: {
        ...makers,
        [opfsKind]: () => {
          attempts++;
          if (attempts < 3) return failing('Access Handles cannot be created', 'NoModificationAllowedError')();
          return makers.idb();
        },
      },
    });
    await front.startStore();
    expect(attempts).toBe(3);
    expect(waits).toEqual([400, 800]);
  });

  it('moves on after six locked attempts, and at once on any other error', async () => {
    const locked = testFront({ makers: { ...workingMakers(), [opfsKind]: failing('database is locked') } });
    expect((await locked.front.startStore())?.kind).toBe('idb');
    expect(locked.waits).toEqual([400, 800, 1200, 1600, 2000]);

    const broken = testFront({ makers: { ...workingMakers(), [opfsKind]: failing('không có OPFS (FileSystemSyncAccessHandle)') } });
    expect((await broken.front.startStore())?.kind).toBe('idb');
    expect(broken.waits).toEqual([]);
    expect(broken.front.info.skipped).toEqual(['sqlite-opfs: không có OPFS (FileSystemSyncAccessHandle)']);
    expect(broken.logs[0].slice(0, 2)).toEqual(['[kho lưu] bỏ qua', 'sqlite-opfs']);
  });

  it('records what opened, cutting long skip reasons to 160 characters', async () => {
    const { front, clock } = testFront({
      native: true,
      makers: {
        ...workingMakers(),
        'sqlite-native': () => {
          clock.now += 12.6;
          return failing('x'.repeat(300))();
        },
      },
    });
    await front.startStore();
    expect(front.info).toEqual({ kind: 'idb', skipped: [`sqlite-native: ${'x'.repeat(145)}`], openMs: 13, schema: 1 });
  });

  it('resolves no store when nothing opens, with the last error logged', async () => {
    const { front, logs } = testFront({ makers: { [opfsKind]: failing('a'), idb: failing('b'), local: failing('c') } });
    expect(await front.startStore()).toBeNull();
    expect(logs.at(-1)?.[0]).toBe('[kho lưu] không mở được');
    expect((logs.at(-1)?.[1] as Error).message).toBe('c');
    expect(front.dbStore()).toBeNull();
  });

  it('makes local storage the active store, but never the database store', async () => {
    const { front } = testFront({ query: '?store=local', makers: workingMakers() });
    expect((await front.startStore())?.kind).toBe('local');
    expect(front.dbStore()).toBeNull();
    expect(await front.backupNow('backup', save(1))).toBe(false);
  });

  it('answers null when the store is not open in time', async () => {
    const slow = { kind: 'idb', ready: () => new Promise<void>(() => {}) } as unknown as StoreBackend;
    const { front } = testFront({ query: '?store=idb', makers: { idb: () => slow } });
    expect(await front.waitStore(5)).toBeNull();
  });
});

describe('bestSave', () => {
  const row = (core: string, at: number): SaveRecord => ({ slot: 'main', v: 4, day: 1, coins: 0, at, core, world: 'row-world' });
  const mirror = save(5);
  it.each([
    ['no row: the mirror', { row: null, mirror }, { core: mirror, from: 'mirror', worlds: ['mirror-world'] }],
    ['nothing at all', { row: null, mirror: null, mirrorWorld: null }, null],
    ['no mirror: the row', { row: row('r', 1), mirror: null }, { core: 'r', from: 'db', worlds: ['row-world', 'mirror-world'] }],
    ['the same text: the row', { row: row(mirror, 1) }, { core: mirror, from: 'db' }],
    ['a row at least as new as the recorded mirror write', { row: row('r', 500), mirrorAt: `500|${mirror.length}` }, { from: 'db' }],
    ['a row older than the recorded write', { row: row('r', 499), mirrorAt: `500|${mirror.length}` }, { from: 'mirror' }],
    ['a mirror rewritten without a record (length differs)', { row: row('r', 900), mirrorAt: `500|${mirror.length + 1}` }, { from: 'mirror' }],
    ['no record at all', { row: row('r', 900), mirrorAt: null }, { from: 'mirror' }],
  ])('%s', (_case, given, expected) => {
    const picked = pickBestSave({ mirror, mirrorWorld: 'mirror-world', mirrorAt: null, ...given });
    if (expected === null) expect(picked).toBeNull();
    else expect(picked).toMatchObject(expected);
  });

  it('ignores a row written before the last clearing of the main slot', async () => {
    const { front, storage } = testFront({ query: '?store=sqlite-native', makers: workingMakers() });
    const store = (await front.startStore())!;
    await store.put('main', save(9), null, { v: 4, day: 9, coins: 0, at: 700 });
    storage.setItem('quenvale/store/cleared-at', '700');
    expect(await front.bestSave()).toBeNull();
    storage.setItem('quenvale/store/cleared-at', '699');
    expect(await front.bestSave()).toMatchObject({ core: save(9), from: 'db', worlds: [] });
  });
});

describe('the write queue', () => {
  async function nativeFront() {
    const db = openSqlite();
    const t = testFront({ query: '?store=sqlite-native' });
    const plugin = sqlPluginStandIn(db);
    const store = new NativeSqlStore({ bridge: () => plugin, now: () => t.clock.now });
    (t.env.makers as Record<string, unknown>)['sqlite-native'] = () => store;
    await t.front.startStore();
    return { ...t, store, plugin };
  }

  it('keeps a new game\'s first row when the clearing of the old one waits behind slower writes', async () => {
    const { front, store } = await nativeFront();
    await store.put('main', save(30), null, { v: 4, day: 30, coins: 0, at: 1 });
    const slowBackup = store.backup.bind(store);
    store.backup = async (...args) => {
      await new Promise((resolve) => setTimeout(resolve, 20));
      return slowBackup(...args);
    };
    front.queueBackup('previous', save(30), { v: 4, day: 30, coins: 0 });
    front.clearMain();
    await front.putMain('main', save(1), null, { v: 4, day: 1, coins: 0, at: 2 });
    await front.flushStore();
    expect((await store.get('main'))?.core).toBe(save(1));
    expect(await store.backups('previous')).toHaveLength(1);
  });

  it('counts main writes and failures in a row, and goes on after a failure', async () => {
    const { front, store, plugin, clock, logs } = await nativeFront();
    const put = store.put.bind(store);
    store.put = async (...args) => {
      clock.now += 7;
      return put(...args);
    };
    await front.putMain('main', save(1), null, { v: 4, day: 1, coins: 0 });
    expect(front.stats).toMatchObject({ puts: 1, putFails: 0, lastPutMs: 7 });
    plugin.failOn = 'INSERT INTO saves';
    for (let i = 0; i < 3; i++) await expect(front.putMain('main', save(2), null, { v: 4, day: 2, coins: 0 })).rejects.toThrow();
    expect(front.dbFailures()).toBe(3);
    expect(front.stats.putFails).toBe(3);
    expect(logs.filter((l) => l[0] === '[kho lưu] ghi lỗi')).toHaveLength(3);
    front.queueBackup('backup', save(2), { v: 4, day: 2, coins: 0 });
    plugin.failOn = null;
    await front.putMain('main', save(3), null, { v: 4, day: 3, coins: 0 });
    await front.flushStore();
    expect(front.dbFailures()).toBe(0);
    expect(await store.backups('backup')).toHaveLength(1);
  });

  it('logs a failed backup with its kind and keeps the queue going', async () => {
    const { front, plugin, logs } = await nativeFront();
    plugin.failOn = 'INSERT INTO backups';
    front.queueBackup('day', save(1), { v: 4, day: 1, coins: 0 });
    await front.flushStore();
    expect(logs.at(-1)?.slice(0, 2)).toEqual(['[kho lưu] sao lưu lỗi', 'day']);
  });

  it('writes the mirror with its time and length, and lets a full storage throw', async () => {
    const { front, storage } = await nativeFront();
    expect(front.writeMirror('abc', 42)).toBe(42);
    expect(storage.getItem('quenvale/store/mirror-at')).toBe('42|3');
    storage.fillTo(storage.used() + 10);
    expect(() => front.writeMirror('x'.repeat(100))).toThrow(/quota/);
  });

  it('closes for good: waits for the queue, closes the back-end, opens nothing again', async () => {
    const t = testFront({ query: '?store=idb', makers: workingMakers() });
    const store = (await t.front.startStore())!;
    let closed = false;
    store.close = () => {
      closed = true;
    };
    t.front.queueBackup('day', save(1), { v: 4, day: 1, coins: 0 });
    await t.front.closeStore();
    expect(closed).toBe(true);
    expect(await t.front.startStore()).toBeNull();
    expect(t.front.dbStore()).toBeNull();
  });
});

describe('the one-time copy of local saves', () => {
  function oldBrowser() {
    const t = testFront({ query: '?store=idb', makers: workingMakers() });
    const s = t.storage;
    s.setItem('quenvale/save/v3', save(12, 500));
    s.setItem('quenvale/save/v3/world', 'old-world');
    s.setItem('quenvale/store/mirror-at', `123|${save(12, 500).length}`);
    s.setItem('quenvale/save/v3/backup', save(11));
    s.setItem('quenvale/save/v3/day2', save(11));
    s.setItem('quenvale/save/v3/rescue', 'broken text');
    s.setItem('quenvale/save/v3/pre-migrate-v3', save(2));
    return t;
  }

  it('copies the mirror and every local copy, and records the summary', async () => {
    const { front, clock } = oldBrowser();
    clock.now = Date.UTC(2026, 8, 25, 7, 30);
    const store = (await front.startStore())!;
    expect(await store.get('main')).toMatchObject({ core: save(12, 500), world: 'old-world', at: 123, day: 12, coins: 500 });
    expect((await store.backups()).map((b) => b.kind).sort()).toEqual(['backup', 'day', 'pre-migrate-v3', 'rescue']);
    const summary = '2026-09-25T07:30:00.000Z · 5 mục · 4 bản sao lưu';
    expect(front.stats.migrated).toBe(summary);
    expect(await store.kvGet('migrated-localstorage')).toBe(summary);
  });

  it('reports the earlier copy on the next page load and copies nothing', async () => {
    const first = oldBrowser();
    const store = (await first.front.startStore())!;
    const summary = first.front.stats.migrated;
    const again = testFront({ query: '?store=idb', makers: { idb: () => store } });
    again.storage.setItem('quenvale/save/v3/backup', save(1));
    await again.front.startStore();
    expect(again.front.stats.migrated).toBe(`đã chuyển trước đó (${summary})`);
    expect(await store.backups('backup')).toHaveLength(1);
  });

  it('leaves a newer database row alone', async () => {
    const t = oldBrowser();
    const makers = workingMakers();
    const store = (await makers.idb()) as StoreBackend;
    await store.ready();
    await store.put('main', save(40), null, { v: 4, day: 40, coins: 0, at: 900 });
    (t.env.makers as Record<string, unknown>).idb = () => store;
    await t.front.startStore();
    expect((await store.get('main'))?.core).toBe(save(40));
    expect(t.front.stats.migrated).toMatch(/ · 4 mục · /);
  });

  it('records a failed copy, keeps the store and tries again next time', async () => {
    const t = oldBrowser();
    const makers = workingMakers();
    const store = (await makers.idb()) as StoreBackend;
    const put = store.put.bind(store);
    store.put = (slot, _core, world, meta) => put(slot, 'something else', world, meta);
    (t.env.makers as Record<string, unknown>).idb = () => store;
    expect((await t.front.startStore())?.kind).toBe('idb');
    expect(t.front.stats.migrated).toBe('lỗi: đọc lại bản lưu chính không khớp');
    expect(t.logs.at(-1)?.[0]).toBe('[kho lưu] chuyển bản lưu cũ');
    expect(await store.kvGet('migrated-localstorage')).toBeNull();
  });
});

describe('importSave', () => {
  it('writes the mirror and the database row', async () => {
    const { front, storage } = testFront({ query: '?store=idb', makers: workingMakers() });
    const store = (await front.startStore())!;
    await front.importSave(save(7), 'moved-world');
    expect(storage.getItem('quenvale/save/v3')).toBe(save(7));
    expect(await store.get('main')).toMatchObject({ core: save(7), world: 'moved-world', day: 7 });
  });

  it('frees mirror space once and tries again', async () => {
    const { front, storage } = testFront({ query: '?store=idb', makers: workingMakers() });
    await front.startStore();
    storage.setItem('quenvale/save/v3/world', 'w'.repeat(400));
    storage.fillTo(storage.used() + 50);
    await front.importSave(save(7), null);
    expect(storage.getItem('quenvale/save/v3')).toBe(save(7));
    expect(storage.getItem('quenvale/save/v3/world')).toBeNull();
  });

  it('without room and without a database, refuses with its message', async () => {
    const { front, storage } = testFront({ query: '?store=local', makers: workingMakers() });
    await front.startStore();
    storage.fillTo(10);
    await expect(front.importSave(save(7), null)).rejects.toThrow('Máy hết chỗ lưu — xoá bớt dữ liệu trình duyệt rồi thử lại');
  });

  it('without room but with a database, stores the row, checks it and drops the stale mirror', async () => {
    const { front, storage } = testFront({ query: '?store=idb', makers: workingMakers() });
    const store = (await front.startStore())!;
    storage.setItem('quenvale/save/v3', save(1));
    storage.fillTo(storage.used());
    await front.importSave(save(7, 123456), 'w');
    expect(storage.getItem('quenvale/save/v3')).toBeNull();
    expect(await front.bestSave()).toMatchObject({ core: save(7, 123456), from: 'db' });
    const get = store.get.bind(store);
    store.get = async (slot) => ({ ...(await get(slot))!, core: 'short' });
    storage.fillTo(storage.used());
    await expect(front.importSave(save(8), null)).rejects.toThrow('Ghi bản lưu chưa đủ (máy hết chỗ?) — thử lại');
  });
});

describe('persistence', () => {
  it.each([
    ['unsupported', undefined, false],
    ['already granted', { persisted: async () => true, persist: async () => false }, true],
    ['granted on asking', { persisted: async () => false, persist: async () => true }, true],
    ['failing', { persisted: async () => Promise.reject(new Error('x')), persist: async () => true }, false],
  ])('%s', async (_case, manager, expected) => {
    const t = testFront();
    t.env.storageManager = () => manager as unknown as StorageManager;
    expect(await t.front.requestPersistence()).toBe(expected);
  });
});

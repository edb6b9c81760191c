import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { OpfsSqliteStore } from '../OpfsSqliteStore';
import { SqliteOps } from '../SqliteOps';
import { openSqlite, sqliteConnection } from './betterSqlite';
import { FakeWorker, fakeWorkers } from './fakeWorker';

type Db = ReturnType<typeof openSqlite>;
let db: Db;
const now = () => 5_000;
const meta = { v: 4, day: 1, coins: 0, at: 1 };

beforeEach(() => {
  db = openSqlite();
});
afterEach(() => {
  vi.useRealTimers();
  db.close();
});

async function opened() {
  const workers = fakeWorkers(db, now);
  const store = new OpfsSqliteStore({ startWorker: workers.start, now });
  await store.ready();
  return { store, workers, first: workers.started[0] };
}

describe('OpfsSqliteStore', () => {
  it('opens once, numbering its requests from 1, and reports the library version and schema', async () => {
    const { store, workers, first } = await opened();
    await store.ready();
    await store.kvGet('x');
    expect(workers.started).toHaveLength(1);
    expect(first.received.map((r) => [r.id, r.op])).toEqual([
      [1, 'open'],
      [2, 'kvGet'],
    ]);
    expect(store.info).toEqual({ sqlite: expect.stringMatching(/^3\.\d+\.\d+$/), schema: 2 });
  });

  it('matches replies by id, ignoring ids nobody waits for, and fails with the reply\'s error', async () => {
    const { store, first } = await opened();
    first.stalled = true;
    const read = store.kvGet('a');
    const other = store.kvGet('b');
    const [idA, idB] = first.received.slice(-2).map((r) => r.id);
    first.onmessage!({ data: { id: 99, ok: true, result: 'stray' } });
    first.onmessage!({ data: { id: idB, ok: false, error: 'SQLite3Error: disk I/O error' } });
    first.onmessage!({ data: { id: idA, ok: false, error: '' } });
    await expect(other).rejects.toThrow('SQLite3Error: disk I/O error');
    await expect(read).rejects.toThrow('lỗi sqlite');
  });

  it.each([
    ['', 'worker sqlite: không tải được'],
    ['Uncaught RangeError', 'worker sqlite: Uncaught RangeError'],
  ])('fails every pending request when the worker crashes with "%s"', async (message, text) => {
    const { store, first } = await opened();
    first.stalled = true;
    const reads = [store.get('main'), store.list()];
    first.crash(message);
    await expect(reads[0]).rejects.toThrow(text);
    await expect(reads[1]).rejects.toThrow(text);
  });

  it('fails requests made while closed', async () => {
    const { store } = await opened();
    store.close();
    await expect(store.get('main')).rejects.toThrow('sqlite chưa mở');
  });

  it('saves a world that cannot be copied to the worker as text on the second try, without a restart', async () => {
    const { store, workers } = await opened();
    const world = { tick: () => 1, people: new Map([[1, 'Lan']]) };
    await store.put('main', '{}', world, meta);
    expect(workers.started).toHaveLength(1);
    expect((await store.get('main'))?.world).toBe('{"people":{"__map":[[1,"Lan"]]}}');
  });

  it('restarts a stuck worker once and has the write answered, its time-out never shown', async () => {
    vi.useFakeTimers();
    const workers = fakeWorkers(db, now);
    const store = new OpfsSqliteStore({ startWorker: workers.start, now });
    const opening = store.ready();
    await vi.runAllTimersAsync();
    await opening;
    workers.started[0].stalled = true;
    const read = store.get('main').catch((e: Error) => e.message);
    const write = store.put('main', '{"day":3}', null, meta).then(() => 'written', (e: Error) => e.message);
    await vi.advanceTimersByTimeAsync(12_000);
    expect(await read).toBe('mở lại sqlite');
    await vi.advanceTimersByTimeAsync(1_000);
    expect(await write).toBe('written');
    vi.useRealTimers();
    expect(workers.started).toHaveLength(2);
    expect(workers.started[0].terminated).toBe(true);
    expect((await store.get('main'))?.core).toBe('{"day":3}');
    // A late reply of the stuck worker to a request nobody waits for is ignored.
    workers.started[1].onmessage!({ data: { id: 3, ok: false, error: 'late' } });
  });

  it('waits for the stuck worker to let go of its files before the restarted one opens them', async () => {
    vi.useFakeTimers();
    const workers = fakeWorkers(db, now);
    let held = 0;
    const store = new OpfsSqliteStore({
      startWorker: () => {
        const worker = workers.start();
        if (workers.started.length === 1) return worker;
        const post = worker.postMessage.bind(worker);
        // The first two restarted workers still find the ended one's handles open.
        worker.postMessage = (message) => {
          if (message.op !== 'open' || held++ >= 2) return post(message);
          const error = 'NoModificationAllowedError: Access Handles cannot be created if there is another open Access Handle';
          setTimeout(() => worker.onmessage?.({ data: { id: message.id, ok: false, error } }), 0);
        };
        return worker;
      },
      now,
    });
    const opening = store.ready();
    await vi.advanceTimersByTimeAsync(10);
    await opening;
    workers.started[0].stalled = true;
    const write = store.put('main', '{"day":4}', null, meta).then(() => 'written', (e: Error) => e.message);
    await vi.advanceTimersByTimeAsync(14_000);
    expect(await write).toBe('written');
    expect(workers.started).toHaveLength(4);
    vi.useRealTimers();
    expect((await store.get('main'))?.core).toBe('{"day":4}');
  });

  it('fails a write with the time-out text when the restarted worker is stuck too', async () => {
    vi.useFakeTimers();
    const store = new OpfsSqliteStore({
      startWorker: () => {
        const worker = new FakeWorker(db, now);
        setTimeout(() => (worker.stalled = true), 0);
        return worker;
      },
      now,
    });
    const opening = store.ready();
    await vi.advanceTimersByTimeAsync(10);
    await opening;
    const write = store.kvSet('k', 'v');
    const outcome = write.catch((e: Error) => e.message);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(await outcome).toBe('sqlite ghi quá lâu');
  });

  it('gives up opening after 15 s and stays failed', async () => {
    vi.useFakeTimers();
    const workers = fakeWorkers(db, now);
    const store = new OpfsSqliteStore({
      startWorker: () => {
        const worker = workers.start();
        worker.stalled = true;
        return worker;
      },
      now,
    });
    const outcome = store.ready().catch((e: Error) => e.message);
    await vi.advanceTimersByTimeAsync(15_000);
    expect(await outcome).toBe('mở sqlite quá lâu');
    expect(workers.started[0].terminated).toBe(true);
    expect(await store.ready().catch((e: Error) => e.message)).toBe('mở sqlite quá lâu');
  });

  it('fails to open without worker support', async () => {
    const store = new OpfsSqliteStore();
    await expect(store.ready()).rejects.toThrow('không có Web Worker');
  });
});

describe('the SQLite worker', () => {
  const ops = () =>
    new SqliteOps(async () => ({ connection: sqliteConnection(db), sqlite: '3.x' }), now);

  it('answers "open" twice with the same version and schema without reopening', async () => {
    let opens = 0;
    const worker = new SqliteOps(async () => {
      opens++;
      return { connection: sqliteConnection(db), sqlite: '3.46.1' };
    }, now);
    const first = await worker.handle({ id: 1, op: 'open', args: [] });
    const second = await worker.handle({ id: 2, op: 'open', args: [] });
    expect(first).toEqual({ id: 1, ok: true, result: { sqlite: '3.46.1', schema: 2 } });
    expect(second).toEqual({ id: 2, ok: true, result: { sqlite: '3.46.1', schema: 2 } });
    expect(opens).toBe(1);
  });

  it.each([
    ['a request before "open"', [{ id: 1, op: 'get', args: ['main'] }], 'Error: cơ sở dữ liệu chưa mở'],
    ['an unknown op', [{ id: 1, op: 'open', args: [] }, { id: 2, op: 'drop', args: [] }], 'Error: op lạ: drop'],
    ['an op named after an object member', [{ id: 1, op: 'open', args: [] }, { id: 2, op: 'toString', args: [] }], 'Error: op lạ: toString'],
  ])('refuses %s', async (_case, requests, error) => {
    const worker = ops();
    let last;
    for (const request of requests) last = await worker.handle(request);
    expect(last).toEqual({ id: requests.at(-1)!.id, ok: false, error });
  });

  it('answers the length of the world text written, 0 for none, and numbers as integers', async () => {
    const worker = ops();
    await worker.handle({ id: 1, op: 'open', args: [] });
    const put = (id: number, world: unknown, m: unknown) => worker.handle({ id, op: 'put', args: ['main', '{}', world, m] });
    expect(await put(2, 'abcd', { v: 4, day: 2.6, coins: Number.NaN })).toEqual({ id: 2, ok: true, result: 4 });
    expect(await put(3, null, { v: 4, day: 2, coins: 1 })).toEqual({ id: 3, ok: true, result: 0 });
    expect(db.prepare('SELECT day, coins, at, world, build FROM saves').get()).toEqual({ day: 2, coins: 1, at: 5_000, world: 'abcd', build: null });
  });

  it('reports a thrown value that is not an error as its text', async () => {
    const worker = new SqliteOps(async () => {
      throw 'no file system';
    }, now);
    expect(await worker.handle({ id: 4, op: 'open', args: [] })).toEqual({ id: 4, ok: false, error: 'no file system' });
  });
});

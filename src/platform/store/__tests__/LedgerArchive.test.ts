import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { JournalEntry } from '../../../world';
import { LedgerArchive } from '../LedgerArchive';

const entry = (id: number, day: number, text = `bút toán ${id}`): JournalEntry => ({
  day,
  hour: 8,
  kind: 'thu',
  key: 'veso.sale',
  text,
  amount: 10,
  cash: 100,
  debt: 0,
  dr: '111',
  cr: '511',
  doc: `PT${String(id).padStart(4, '0')}`,
  id,
});

/** Every stored record, read past the archive so nothing is flushed on the way. */
function stored(factory: IDBFactory): Promise<Array<Record<string, unknown>>> {
  return new Promise((resolve, reject) => {
    const open = factory.open('qnvl-ledger', 1);
    open.onsuccess = () => {
      const db = open.result;
      const all = db.transaction('entries').objectStore('entries').getAll();
      all.onsuccess = () => {
        db.close();
        resolve(all.result);
      };
      all.onerror = () => reject(all.error);
    };
    open.onerror = () => reject(open.error);
  });
}

function archive() {
  const factory = new IDBFactory();
  return { factory, ledger: new LedgerArchive(() => factory) };
}

afterEach(() => vi.useRealTimers());

describe('LedgerArchive', () => {
  it('writes entries in a batch 2 s after the first, an entry posted twice once with its later content', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const { factory, ledger } = archive();
    await ledger.queryArchive('g', 0, 0);
    ledger.archiveEntry('g', entry(1, 3, 'trước'));
    ledger.archiveEntry('g', entry(2, 3));
    ledger.archiveEntry('g', entry(1, 3, 'sau'));
    ledger.archiveEntry('g', { ...entry(3, 3), id: undefined } as unknown as JournalEntry);
    await vi.advanceTimersByTimeAsync(1999);
    expect(await stored(factory)).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    vi.useRealTimers();
    await ledger.flushArchive();
    await new Promise((resolve) => setTimeout(resolve, 20));
    const rows = await stored(factory);
    expect(rows.map((r) => [r.key, r.gid, r.text])).toEqual([
      ['g:1', 'g', 'sau'],
      ['g:2', 'g', 'bút toán 2'],
    ]);
  });

  it('reads a book\'s entries of a closed range of days by id, queued ones included', async () => {
    const { ledger } = archive();
    for (const [id, day] of [[5, 4], [2, 2], [3, 3], [9, 5], [1, 1]]) ledger.archiveEntry('g', entry(id, day));
    ledger.archiveEntry('other', entry(4, 3));
    const rows = await ledger.queryArchive('g', 2, 4);
    expect(rows?.map((r) => [r.id, r.day])).toEqual([
      [2, 2],
      [3, 3],
      [5, 4],
    ]);
  });

  it('keeps 45 days: on day 50 day 5 goes and day 6 stays; entries of other games go too', async () => {
    const { factory, ledger } = archive();
    ledger.archiveEntry('old-game', entry(1, 49));
    for (const day of [4, 5, 6, 50]) ledger.archiveEntry('g', entry(day, day));
    await ledger.pruneArchive('g', 50);
    expect((await stored(factory)).map((r) => r.key)).toEqual(['g:50', 'g:6']);
    await ledger.pruneArchiveShort('g', 50);
    expect((await stored(factory)).map((r) => r.key)).toEqual(['g:50']);
  });

  it.each([
    ['no IndexedDB', () => undefined],
    [
      'an opening that throws',
      () =>
        ({
          open: () => {
            throw new Error('SecurityError');
          },
        }) as unknown as IDBFactory,
    ],
  ])('answers null and drops writes quietly with %s', async (_case, factory) => {
    const ledger = new LedgerArchive(factory);
    ledger.archiveEntry('g', entry(1, 1));
    await expect(ledger.flushArchive()).resolves.toBeUndefined();
    await expect(ledger.pruneArchive('g', 9)).resolves.toBeUndefined();
    expect(await ledger.queryArchive('g', 0, 9)).toBeNull();
  });
});

import { describe, expect, it } from 'vitest';
import { LocalStore } from '../LocalStore';
import { MemoryStorage } from './memoryStorage';

function local() {
  const storage = new MemoryStorage();
  return { storage, store: new LocalStore({ storage: () => storage }) };
}

const meta = (day: number) => ({ v: 4, day, coins: 0 });

describe('LocalStore', () => {
  it.each([
    ['main', 'quenvale/save/v3'],
    ['previous', 'quenvale/save/v3/previous'],
    ['extra', 'quenvale/save/v3/slot/extra'],
  ])('keeps slot %s under %s', async (slot, key) => {
    const { storage, store } = local();
    await store.put(slot, '{"day":2}', 'w', meta(2));
    expect(storage.getItem(key)).toBe('{"day":2}');
    expect(storage.getItem('quenvale/save/v3/world')).toBe(slot === 'main' ? 'w' : null);
    expect(storage.getItem('quenvale/store/mirror-at')).toBeNull();
  });

  it.each([
    ['backup', 1, 'quenvale/save/v3/backup'],
    ['pre-update', 1, 'quenvale/save/v3/pre-update'],
    ['day', 7, 'quenvale/save/v3/day1'],
    ['day', -4, 'quenvale/save/v3/day1'],
    ['day', 9, 'quenvale/save/v3/day0'],
    ['rescue', 1, 'quenvale/save/v3/rescue'],
    ['previous', 1, 'quenvale/save/v3/previous'],
    ['pre-migrate-v3', 1, 'quenvale/save/v3/pre-migrate-v3'],
  ])('writes a %s copy of day %i to %s', async (kind, day, key) => {
    const { storage, store } = local();
    await store.backup(kind, 'copy', meta(day));
    expect(storage.getItem(key)).toBe('copy');
  });

  it('drops a kind it has no key for', async () => {
    const { storage, store } = local();
    await store.backup('before-move', 'copy', meta(1));
    expect(storage.length).toBe(0);
  });

  it.each([
    ['rescue', {}, 'quenvale/save/v3/rescue'],
    ['pre-migrate-v3', { onlyIfAbsent: true }, 'quenvale/save/v3/pre-migrate-v3'],
    ['backup', { onlyIfAbsent: true }, 'quenvale/save/v3/backup'],
  ])('never replaces a %s copy asked for with %o', async (kind, options, key) => {
    const { storage, store } = local();
    await store.backup(kind, 'first', meta(1), options);
    await store.backup(kind, 'second', meta(1), options);
    expect(storage.getItem(key)).toBe('first');
  });

  it('replaces a periodic copy', async () => {
    const { storage, store } = local();
    await store.backup('backup', 'first', meta(1));
    await store.backup('backup', 'second', meta(1));
    expect(storage.getItem('quenvale/save/v3/backup')).toBe('second');
  });

  it('lists day copies as "day" with ids 2 to 4, in key order', async () => {
    const { store } = local();
    for (const day of [5, 3, 4]) await store.backup('day', JSON.stringify({ day, coins: day }), meta(day));
    await store.backup('backup', '{"day":1,"v":4}', meta(1));
    expect(await store.backups('day')).toEqual([
      { id: 2, kind: 'day', at: 0, day: 3, coins: 3, v: 3 },
      { id: 3, kind: 'day', at: 0, day: 4, coins: 4, v: 3 },
      { id: 4, kind: 'day', at: 0, day: 5, coins: 5, v: 3 },
    ]);
    expect((await store.backups()).map((b) => [b.id, b.kind])).toEqual([
      [0, 'backup'],
      [2, 'day'],
      [3, 'day'],
      [4, 'day'],
    ]);
    expect(await store.getBackup(0)).toBe('{"day":1,"v":4}');
    expect(await store.getBackup(9)).toBeNull();
  });

  it('reads figures from the text, version 3 when none or unreadable, time 0', async () => {
    const { storage, store } = local();
    storage.setItem('quenvale/save/v3', 'not json');
    expect(await store.get('main')).toEqual({ slot: 'main', core: 'not json', world: null, day: 0, coins: 0, v: 3, at: 0 });
    expect(await store.list()).toEqual([{ slot: 'main', day: 0, coins: 0, at: 0, v: 3 }]);
  });

  it('keeps key-value pairs under their prefix', async () => {
    const { storage, store } = local();
    await store.kvSet('migrated-localstorage', 'x');
    expect(storage.getItem('quenvale/store/kv/migrated-localstorage')).toBe('x');
  });

  it.each([
    ['a full storage', (s: MemoryStorage) => s.fillTo(100), 'put', 'QuotaExceededError'],
    ['a forbidden storage', (s: MemoryStorage) => (s.broken = true), 'ready', 'SecurityError'],
  ])('passes on the browser error of %s', async (_case, spoil, op, name) => {
    const { storage, store } = local();
    spoil(storage);
    const attempt = op === 'put' ? store.put('main', 'x'.repeat(200), null, meta(1)) : store.ready();
    await expect(attempt).rejects.toMatchObject({ name });
  });
});

import { describe, expect, it, vi } from 'vitest';
import { saveSignature } from '../saveSignature';
import { saveLoopRig } from './saveLoopWorld';

const mirrorKey = 'quenvale/save/v3';

describe('save passes', () => {
  it('writes the mirror first and the database row, and writes nothing when nothing changed', async () => {
    const rig = await saveLoopRig();
    const put = vi.spyOn(rig.front, 'putMain');
    rig.step();
    rig.loop.saveGame();
    await rig.front.flushStore();
    expect(put).toHaveBeenCalledOnce();
    expect(rig.storage.getItem(mirrorKey)).toBe('{"v":4,"day":1,"clock":10,"coins":100}');
    expect(rig.storage.getItem('quenvale/store/mirror-at')).toBe(`1000000|${rig.storage.getItem(mirrorKey)!.length}`);
    expect(await rig.store.get('main')).toMatchObject({ day: 1, coins: 100, v: 4, at: 1_000_000 });
    expect(rig.loop.saveCount).toBe(1);
  });

  it('snapshots the 1st, 7th and 13th pass with the day, clock, time and camera', async () => {
    const rig = await saveLoopRig();
    const put = vi.spyOn(rig.front, 'putMain');
    for (let i = 0; i < 13; i++) rig.step();
    const snapshotted = put.mock.calls.map((call, i) => [i + 1, call[2] !== null]).filter(([, has]) => has).map(([n]) => n);
    expect(snapshotted).toEqual([1, 7, 13]);
    expect(JSON.parse(put.mock.calls[0][2] as string)).toEqual({ day: 1, clock: 10, at: 1_000_000, cam: { x: 5 }, world: { people: { __map: [[1, { x: 10 }]] } } });
  });

  it('while hidden, writes a snapshot only when the game moved since the last one', async () => {
    const rig = await saveLoopRig();
    const put = vi.spyOn(rig.front, 'putMain');
    rig.step();
    rig.loop.saveGame(false, true);
    expect(put).toHaveBeenCalledTimes(1);
    rig.step();
    expect(put.mock.calls[1][2]).toBeNull();
    rig.state.hidden = true;
    rig.loop.saveGame();
    expect(put).toHaveBeenCalledTimes(3);
    expect(put.mock.calls[2][2]).not.toBeNull();
  });

  it('writes a forced pass even when nothing changed', async () => {
    const rig = await saveLoopRig();
    rig.step();
    rig.loop.saveGame(true);
    expect(rig.loop.saveCount).toBe(2);
  });

  it.each([
    ['not playing', { playing: false }],
    ['after a failed load', { loadFailed: true }],
    ['after the game moved to another window', { lockLost: true }],
    ['while a device move is written', { moving: true }],
  ])('writes nothing %s', async (_case, state) => {
    const rig = await saveLoopRig();
    Object.assign(rig.state, state);
    rig.step(true);
    expect(rig.storage.getItem(mirrorKey)).toBeNull();
  });

  it('writes nothing once the game is over', async () => {
    const rig = await saveLoopRig();
    rig.world.gameOver = 'bankrupt';
    rig.step(true);
    expect(rig.loop.saveCount).toBe(0);
  });

  it('carries fields of the loaded save that this build does not write', async () => {
    const rig = await saveLoopRig();
    rig.loader.loadedRaw = { v: 4, day: 0, fromNewerBuild: [1, 2] };
    rig.step();
    expect(JSON.parse(rig.storage.getItem(mirrorKey)!)).toEqual({ v: 4, day: 1, clock: 10, coins: 100, fromNewerBuild: [1, 2] });
  });

  it('backs up every 12th pass to the backup key and the store', async () => {
    const rig = await saveLoopRig();
    for (let i = 0; i < 11; i++) rig.step();
    expect(rig.storage.getItem('quenvale/save/v3/backup')).toBeNull();
    rig.world.coins = 555;
    rig.step();
    await rig.front.flushStore();
    expect(JSON.parse(rig.storage.getItem('quenvale/save/v3/backup')!).coins).toBe(555);
    expect(await rig.store.backups('backup')).toMatchObject([{ coins: 555, day: 1 }]);
  });

  it.each([
    ['with a working database: store copies only', 'sqlite-native', [null, null], 2],
    ['without a database: the day keys', 'local', ['day 1', 'day 2'], 0],
  ] as const)('copies the first pass of each game day %s', async (_case, kind, dayKeys, storeCopies) => {
    const rig = await saveLoopRig(kind);
    rig.step();
    rig.step();
    rig.world.day = 2;
    rig.step();
    await rig.front.flushStore();
    const dayKey = (n: number) => rig.storage.getItem(`quenvale/save/v3/day${n}`);
    expect([dayKey(1) && 'day 1', dayKey(2) && 'day 2']).toEqual(dayKeys);
    expect(rig.front.dbStore() ? (await rig.store.backups('day')).length : 0).toBe(storeCopies);
    expect(rig.archive.pruneArchive.mock.calls).toEqual([
      ['book-1', 1],
      ['book-1', 2],
    ]);
  });
});

describe('a full storage', () => {
  it('gives up the world key first to fit the mirror', async () => {
    const rig = await saveLoopRig('local');
    rig.storage.setItem('quenvale/save/v3/world', 'w'.repeat(300));
    rig.storage.setItem('quenvale/save/v3/day0', 'd'.repeat(50));
    rig.storage.fillTo(rig.storage.used() + 20);
    rig.step();
    expect(rig.storage.getItem(mirrorKey)).not.toBeNull();
    expect(rig.storage.getItem('quenvale/save/v3/day0')).not.toBeNull();
    expect(rig.toasts).toEqual([]);
  });

  it('with a database, also gives up the day and backup copies, and goes on without a mirror when even that fails', async () => {
    const rig = await saveLoopRig();
    for (const key of ['day0', 'day1', 'day2', 'backup']) rig.storage.setItem(`quenvale/save/v3/${key}`, 'x'.repeat(40));
    rig.storage.fillTo(rig.storage.used() + 20);
    rig.step();
    expect(rig.storage.getItem(mirrorKey)).not.toBeNull();
    expect(rig.storage.getItem('quenvale/save/v3/day0')).toBeNull();

    rig.storage.fillTo(0);
    rig.world.coins = 7;
    rig.step();
    await rig.front.flushStore();
    expect((await rig.store.get('main'))?.coins).toBe(7);
    expect(rig.toasts).toEqual([]);
  });

  it('without a database and without room, keeps the plain save in the mirror at any cost and tells the player once', async () => {
    const rig = await saveLoopRig('local');
    rig.loader.loadedRaw = { extra: 'x'.repeat(500) };
    rig.storage.setItem('quenvale/save/v3/day1', 'd'.repeat(100));
    rig.storage.fillTo(rig.storage.used() + 60);
    rig.step();
    expect(rig.storage.getItem(mirrorKey)).toBe('{"v":4,"day":1,"clock":10,"coins":100}');
    expect(rig.storage.getItem('quenvale/store/mirror-at')).toBeNull();
    expect(rig.toasts).toEqual(['Máy gần hết chỗ lưu — game đã dọn bớt nhật ký cũ, tiền và quầy vẫn được giữ']);
    expect(rig.exceptions[0][0]).toBe('save');
    expect(rig.archive.pruneArchiveShort).toHaveBeenCalledWith('book-1', 1);
    expect(rig.loop.saveCount).toBe(0);
    rig.loop.saveGame();
    expect(rig.toasts).toHaveLength(1);
    expect(rig.exceptions).toHaveLength(1);
  });

  it('when the database fails, trims the archive, and after three in a row keeps the snapshot locally', async () => {
    const rig = await saveLoopRig();
    rig.store.put = async () => {
      throw new Error('disk I/O error');
    };
    rig.step(true, true);
    await rig.front.flushStore();
    expect(rig.archive.pruneArchiveShort).toHaveBeenCalledTimes(1);
    expect(rig.storage.getItem('quenvale/save/v3/world')).toBeNull();
    rig.step(true, true);
    rig.step(true, true);
    await rig.front.flushStore();
    await Promise.resolve();
    expect(rig.front.dbFailures()).toBe(3);
    expect(JSON.parse(rig.storage.getItem('quenvale/save/v3/world')!).world).toEqual({ people: { __map: [[1, { x: 10 }]] } });
    rig.world.day = 2;
    rig.step();
    expect(rig.storage.getItem('quenvale/save/v3/day2')).not.toBeNull();
  });
});

describe('scheduling', () => {
  it('runs one pass in idle time at a time and reports its duration', async () => {
    const rig = await saveLoopRig();
    const tasks: Array<() => void> = [];
    const profile = vi.fn();
    Object.assign((rig.loop as unknown as { services: object }).services, { idle: (task: () => void) => tasks.push(task), profile, elapsed: () => 3 });
    rig.state.steps++;
    rig.loop.scheduleSave();
    rig.loop.scheduleSave(300);
    expect(tasks).toHaveLength(1);
    tasks[0]();
    expect(rig.loop.saveCount).toBe(1);
    expect(profile).toHaveBeenCalledWith('lưu', 0);
    rig.loop.scheduleSave();
    expect(tasks).toHaveLength(2);
  });
});

describe('setting saves aside', () => {
  it('keeps the old save as "previous" when a new game starts and clears the main slot', async () => {
    const rig = await saveLoopRig();
    rig.step();
    for (const key of ['backup', 'pre-update', 'day0', 'rescue', 'pre-migrate-v3']) rig.storage.setItem(`quenvale/save/v3/${key}`, 'x');
    rig.loader.loadedRaw = { old: true };
    rig.clock.now += 10;
    rig.loop.setAsideForNewGame();
    await rig.front.flushStore();
    const s = rig.storage;
    expect(s.getItem('quenvale/save/v3/previous')).toBe('{"v":4,"day":1,"clock":10,"coins":100}');
    expect(await rig.store.backups('previous')).toHaveLength(1);
    expect(await rig.store.get('main')).toBeNull();
    expect(s.getItem('quenvale/store/cleared-at')).toBe('1000010');
    expect(['', '/world', '/backup', '/pre-update', '/day0'].map((k) => s.getItem(`quenvale/save/v3${k}`))).toEqual([null, null, null, null, null]);
    expect([s.getItem('quenvale/save/v3/rescue'), s.getItem('quenvale/save/v3/pre-migrate-v3')]).toEqual(['x', 'x']);
    expect(s.getItem('quenvale/save/v3/build')).toBe('0.1.8+test');
    expect(rig.loader.loadedRaw).toBeNull();
  });

  it('before an update, saves and keeps the mirror as the backup and pre-update copies', async () => {
    const rig = await saveLoopRig();
    rig.state.steps++;
    rig.loop.saveBeforeUpdate();
    await rig.front.flushStore();
    const mirror = rig.storage.getItem(mirrorKey);
    expect(rig.storage.getItem('quenvale/save/v3/backup')).toBe(mirror);
    expect(rig.storage.getItem('quenvale/save/v3/pre-update')).toBe(mirror);
    expect((await rig.store.backups()).map((b) => b.kind)).toEqual(['backup', 'pre-update', 'day']);
  });
});

describe('saveSignature', () => {
  const world = { day: 3, clock: 12.5, coins: 40, agentDebt: 20, supplyDebt: 5, angel: { deals: 1, pending: { amount: 900 } }, slots: [1, 2], workers: [1] };
  it('joins the twelve values', () => {
    expect(saveSignature({ newGames: 1, stepCount: 600, inputCount: 4 }, world)).toBe('1|600|4|3|12.5|40|20|5|1|900|2|1');
    expect(saveSignature({ newGames: 1, stepCount: 600, inputCount: 4 }, { ...world, angel: { deals: 0, pending: null } })).toBe(
      '1|600|4|3|12.5|40|20|5|0|0|2|1',
    );
  });
});

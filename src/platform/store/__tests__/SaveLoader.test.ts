// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { keepRescueCopies } from '../rescueCopies';
import { showSaveLocked } from '../showSaveLocked';
import { fakeWorld, saveLoopRig } from './saveLoopWorld';

const key = (name: string) => `quenvale/save/v3${name ? `/${name}` : ''}`;
const save = (fields: Record<string, unknown>) => JSON.stringify({ v: 4, ...fields });

describe('loadSave', () => {
  it('migrates an older save, keeping a copy of it first', async () => {
    const rig = await saveLoopRig();
    const raw = { day: 4, coins: 50 };
    const { sim, ok } = rig.loader.loadSave(fakeWorld, raw);
    await rig.front.flushStore();
    expect(ok).toBe(true);
    expect(sim.loaded).toEqual({ day: 4, coins: 50, v: 4 });
    expect(rig.loader.loadedRaw).toEqual({ day: 4, coins: 50, v: 4 });
    expect(rig.loader.lastMigration).toEqual({ raw, from: 3, steps: 1, backupKey: key('pre-migrate-v3') });
    expect(rig.storage.getItem(key('pre-migrate-v3'))).toBe('{"day":4,"coins":50}');
    expect(await rig.store.backups('pre-migrate-v3')).toMatchObject([{ day: 4, coins: 50, v: 3 }]);
  });

  it('keeps the earlier pre-migration copy', async () => {
    const rig = await saveLoopRig();
    rig.storage.setItem(key('pre-migrate-v3'), 'first');
    rig.loader.loadSave(fakeWorld, { day: 9 });
    expect(rig.storage.getItem(key('pre-migrate-v3'))).toBe('first');
  });

  it('keeps the database copy before a migration when local storage is full', async () => {
    const rig = await saveLoopRig();
    rig.storage.fillTo(rig.storage.used());
    const { ok } = rig.loader.loadSave(fakeWorld, { day: 4, coins: 50 });
    await rig.front.flushStore();
    expect(ok).toBe(true);
    expect(rig.storage.getItem(key('pre-migrate-v3'))).toBeNull();
    expect(rig.loader.lastMigration?.backupKey).toBeNull();
    const [copy] = await rig.store.backups('pre-migrate-v3');
    expect(await rig.store.getBackup(copy.id)).toBe('{"day":4,"coins":50}');
  });

  it('keeps a rescue copy of a save that does not load and opens the best backup', async () => {
    const rig = await saveLoopRig();
    const broken = save({ day: 20, broken: true });
    rig.storage.setItem(key(''), broken);
    rig.storage.setItem(key('day1'), save({ day: 19, coins: 5 }));
    const { sim, ok } = rig.loader.loadSave(fakeWorld, JSON.parse(broken));
    await rig.front.flushStore();
    expect(ok).toBe(true);
    expect(sim.loaded).toMatchObject({ day: 19 });
    expect(rig.exceptions).toEqual([['load', 'hỏng']]);
    expect(rig.storage.getItem(key('rescue'))).toBe(broken);
    expect(rig.storage.getItem(key(''))).toBe(save({ day: 19, coins: 5 }));
    const [rescue] = await rig.store.backups('rescue');
    expect(await rig.store.getBackup(rescue.id)).toBe(broken);
  });

  it('keeps every save that fails to load, the first in the rescue key', async () => {
    const rig = await saveLoopRig('local');
    const first = save({ day: 20, broken: 1 });
    const second = save({ day: 21, broken: 2 });
    for (const text of [first, second]) {
      rig.storage.setItem(key(''), text);
      rig.storage.setItem(key('backup'), save({ day: 3 }));
      rig.loader.loadSave(fakeWorld, JSON.parse(text));
    }
    expect(rig.storage.getItem(key('rescue'))).toBe(first);
    expect(rig.storage.getItem(key('rescue1'))).toBe(second);
  });

  it('never replaces a save of a newer format by an older backup', async () => {
    const rig = await saveLoopRig();
    const newer = save({ v: 5, day: 30 });
    rig.storage.setItem(key(''), newer);
    rig.storage.setItem(key('backup'), save({ day: 3 }));
    const { ok } = rig.loader.loadSave(fakeWorld, JSON.parse(newer));
    expect(ok).toBe(false);
    expect(rig.loader.savedFromNewer).toBe(true);
    expect(rig.exceptions).toEqual([['load', 'migrate newer từ v5']]);
    expect(rig.storage.getItem(key(''))).toBe(newer);
  });

  it.each([
    ['within 72 hours of a device move', 1_000_000 - 259_199_999, false],
    ['72 hours after it', 1_000_000 - 259_200_000, true],
  ])('%s, falls back to local backups: %s', async (_case, at, fallsBack) => {
    const rig = await saveLoopRig();
    rig.storage.setItem(key('before-move-ls'), JSON.stringify({ at }));
    rig.storage.setItem(key('backup'), save({ day: 3 }));
    expect(rig.loader.loadSave(fakeWorld, { v: 4, broken: true }).ok).toBe(fallsBack);
  });

  it('gives a fresh world and no success when nothing opens', async () => {
    const rig = await saveLoopRig();
    const { sim, ok } = rig.loader.loadSave(fakeWorld, 'nonsense');
    expect([ok, sim.loaded]).toEqual([false, null]);
    expect(rig.exceptions).toEqual([['load', 'migrate broken từ v-1']]);
  });

  it.each([
    ['v2', { v: 2 }, 'migrate unknown từ v2'],
    ['a world that refuses the save', { v: 3, broken: true }, 'hỏng'],
  ])('reports %s', async (_case, raw, message) => {
    const rig = await saveLoopRig();
    rig.loader.loadSave(fakeWorld, raw);
    expect(rig.exceptions[0]).toEqual(['load', message]);
  });
});

describe('bestBackupCopy', () => {
  it.each([
    ['the higher day', { backup: { day: 3 }, day0: { day: 5 } }, 'day0'],
    ['on equal days, strictly more coins', { backup: { day: 5, coins: 1 }, 'pre-update': { day: 5, coins: 2 } }, 'pre-update'],
    ['on equal coins, the earlier key', { backup: { day: 5, coins: 2 }, 'pre-update': { day: 5, coins: 2 }, day2: { day: 5, coins: 2 } }, 'backup'],
    ['a missing day as 0', { backup: { coins: 1 }, day1: { day: 1 } }, 'day1'],
  ])('takes %s', async (_case, copies, winner) => {
    const rig = await saveLoopRig();
    for (const [name, fields] of Object.entries(copies)) rig.storage.setItem(key(name), JSON.stringify({ ...fields, from: name }));
    expect(rig.loader.bestBackupCopy()).toMatchObject({ from: winner });
    expect(JSON.parse(rig.storage.getItem(key(''))!).from).toBe(winner);
  });

  it('skips the given text and texts that do not parse', async () => {
    const rig = await saveLoopRig();
    rig.storage.setItem(key('backup'), '{"day":9}');
    rig.storage.setItem(key('day0'), '{broken');
    expect(rig.loader.bestBackupCopy('{"day":9}')).toBeNull();
    expect(rig.storage.getItem(key(''))).toBeNull();
  });

  it('is what readMirror falls back to when the mirror does not parse', async () => {
    const rig = await saveLoopRig();
    rig.storage.setItem(key(''), '{cut off');
    rig.storage.setItem(key('day2'), '{"day":2}');
    expect(rig.loader.readMirror()).toEqual({ day: 2 });
    rig.storage.setItem(key(''), '{"day":8}');
    expect(rig.loader.readMirror()).toEqual({ day: 8 });
  });
});

describe('rescue copies', () => {
  it('keeps ten different copies at most, the first one always, the oldest extra giving way', async () => {
    const rig = await saveLoopRig('local');
    for (let i = 0; i < 12; i++) keepRescueCopies(rig.env.storage, [`save ${i}`, `save ${i}`]);
    const held = ['rescue', ...Array.from({ length: 9 }, (_, i) => `rescue${i + 1}`)].map((k) => rig.storage.getItem(key(k)));
    expect(held).toEqual(['save 0', 'save 3', 'save 4', 'save 5', 'save 6', 'save 7', 'save 8', 'save 9', 'save 10', 'save 11']);
  });
});

describe('showSaveLocked', () => {
  it.each([
    [true, 'Cần cập nhật game', 'Bản lưu của bạn đến từ phiên bản game mới hơn. Dữ liệu vẫn còn nguyên — bấm Cập nhật ngay để mở lại đúng ván của bạn.', ['Cập nhật ngay', 'Để sau']],
    [false, 'Bản lưu chưa mở được', 'Dữ liệu vẫn được giữ nguyên, chưa ghi đè gì. Nhắn nhóm hỗ trợ (kèm Mã người chơi trong Tạm dừng) để khôi phục.', ['Đã hiểu']],
  ])('newer %s: shows its title, text and buttons once', (newer, title, text, buttons) => {
    document.body.innerHTML = '';
    const update = vi.fn();
    showSaveLocked(newer, update);
    showSaveLocked(newer, update);
    const layers = document.querySelectorAll('#save-locked');
    expect(layers).toHaveLength(1);
    const card = layers[0].firstElementChild!;
    expect([card.children[0].textContent, card.children[1].textContent]).toEqual([title, text]);
    expect(card.querySelector('b')).not.toBeNull();
    expect([...card.querySelectorAll('button')].map((b) => b.textContent)).toEqual(buttons);
    if (newer) {
      (document.getElementById('sl-up') as HTMLButtonElement).click();
      expect(update).toHaveBeenCalledOnce();
    }
    (document.getElementById('sl-x') as HTMLButtonElement).click();
    expect(document.getElementById('save-locked')).toBeNull();
  });
});

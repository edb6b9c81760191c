import { describe, expect, it } from 'vitest';
import {
  activeQuest,
  completeQuests,
  fillName,
  prologueCaption,
  questCatalog,
  questMet,
  questOrder,
  storyFrames,
} from '../../index';
import type { QuestWorld } from '../../records';

/** A world with just what quest progress reads. */
function world(counters: Record<string, number> = {}, over: Partial<QuestWorld> = {}): QuestWorld {
  const map = new Map(Object.entries(counters));
  return {
    count: (key) => map.get(key) ?? 0,
    coins: 20,
    goodsLevels: new Map([['veso', 0]]),
    slots: [{ stallId: null }, { stallId: null }],
    ...over,
  };
}

describe('quest chain', () => {
  it('orders the 14 quests of three chapters', () => {
    expect(questOrder().map((q) => [q.id, q.target, q.reward])).toEqual([
      ['veso.mobat', 1, undefined],
      ['veso.quet', 1, undefined],
      ['veso.dau', 1, undefined],
      ['veso.20', 20, 10],
      ['veso.goi', 1, undefined],
      ['veso.du', 1, undefined],
      ['veso.man1', 60, 50],
      ['pho.quay1', 1, undefined],
      ['pho.nhanvien', 1, undefined],
      ['pho.daily', 1, undefined],
      ['pho.matbang', 1, undefined],
      ['pho.dukieu', 4, undefined],
      ['phat.dat', 5000, undefined],
      ['de.che', 1, undefined],
    ]);
    expect(questOrder().filter((q) => q.opensStreet).map((q) => q.id)).toEqual(['veso.man1']);
    expect(new Set(questOrder().map((q) => q.chapter))).toEqual(new Set(storyFrames.list().map((f) => f.id)));
  });

  it("starts a new game on uncovering the cabinet, then sweeping, then the first ticket", () => {
    const sold = { 'goods/sold/veso': 3 };
    expect(activeQuest(new Set(), world(sold))?.quest.id).toBe('veso.mobat');
    const done = new Set<string>();
    completeQuests(done, world({ ...sold, 'hero/uncovered/veso': 1, 'hero/swept/veso': 1 }), () => undefined);
    expect([...done]).toEqual(['veso.mobat', 'veso.quet', 'veso.dau']);
    expect(activeQuest(done, world(sold))).toEqual({ quest: questCatalog.get('veso.20'), progress: 3 });
  });

  it('finishes chained quests in one step, at most four', () => {
    const ready = world({ 'goods/sold/veso': 25, 'goods/restocked/veso': 1 }, { goodsLevels: new Map([['veso', 1]]) });
    const done = new Set(['veso.mobat', 'veso.quet']);
    const paid: string[] = [];
    const finished = completeQuests(done, ready, (q) => paid.push(q.id));
    expect(finished.map((q) => q.id)).toEqual(['veso.dau', 'veso.20', 'veso.goi', 'veso.du']);
    expect(paid).toEqual(['veso.dau', 'veso.20', 'veso.goi', 'veso.du']);
    expect(completeQuests(done, ready, () => undefined)).toEqual([]);
  });

  it('stops where the progress falls short', () => {
    const done = new Set(['veso.mobat', 'veso.quet']);
    const finished = completeQuests(done, world({ 'goods/sold/veso': 25 }), () => undefined);
    expect(finished.map((q) => q.id)).toEqual(['veso.dau', 'veso.20']);
    expect(activeQuest(done, world())?.quest.id).toBe('veso.goi');
  });

  it('shows saving progress capped at the target and keeps the cash', () => {
    const ids = questOrder().map((q) => q.id);
    const before = new Set(ids.slice(0, ids.indexOf('phat.dat')));
    const rich = world({}, { coins: 7200 });
    expect(activeQuest(before, world({}, { coins: 1234 }))?.progress).toBe(1234);
    expect(activeQuest(before, rich)?.progress).toBe(5000);
    expect(completeQuests(before, rich, () => undefined).map((q) => q.id)).toEqual(['phat.dat']);
    expect(rich.coins).toBe(7200);
  });

  it.each([
    ['pho.quay1', world({}, { slots: [{ stallId: 'xoi' }, { stallId: null }] }), 1],
    ['pho.nhanvien', world({ 'stall/staffed': 2 }), 2],
    ['pho.daily', world({}, { goodsLevels: new Map([['veso', 2]]) }), 1],
    ['pho.daily', world({}, { goodsLevels: new Map([['veso', 1]]) }), 0],
    ['pho.matbang', world({ 'stall/upgraded': 1 }), 0],
    ['pho.matbang', world({ 'stall/upgraded': 2 }), 1],
    ['de.che', world({}, { goodsLevels: new Map([['veso', 3]]) }), 1],
    ['de.che', world({}, { goodsLevels: new Map() }), 0],
  ])('%s reads its progress from the world', (id, w, progress) => {
    expect(questCatalog.get(id).progress(w)).toBe(progress);
  });

  it('counts the different street stall kinds built, not takeovers', () => {
    const kinds = (ids: string[]) => Object.fromEntries(ids.map((id) => [`stall/built/${id}`, 1]));
    const dukieu = questCatalog.get('pho.dukieu');
    expect(dukieu.progress(world(kinds(['xoi', 'caphe', 'comtam', 't.gao'])))).toBe(2);
    expect(dukieu.progress(world(kinds(['xoi', 'caphe', 'che', 'comtron'])))).toBe(4);
  });

  it('counts a requirement met when finished or reached now', () => {
    expect(questMet('veso.man1', new Set(['veso.man1']), world())).toBe(true);
    expect(questMet('veso.man1', new Set(), world({ 'goods/sold/veso': 60 }))).toBe(true);
    expect(questMet('veso.man1', new Set(), world({ 'goods/sold/veso': 59 }))).toBe(false);
    expect(() => questMet('khong.co', new Set(), world())).toThrow('Không có nhiệm vụ id "khong.co"');
  });

  it('has no active quest once all are finished', () => {
    expect(activeQuest(new Set(questOrder().map((q) => q.id)), world())).toBeNull();
  });
});

describe('story frames and prologue captions', () => {
  it('fills the player name into the frame text everywhere', () => {
    const frame = storyFrames.get('Màn 1 · Khởi nghiệp vé số');
    expect(frame.title).toBe(frame.id);
    expect(fillName(frame.text, 'Lan').startsWith('Lan từ quê lên thành phố')).toBe(true);
    expect(fillName('{name} và {name}', '$& Tú')).toBe('$& Tú và $& Tú');
  });

  it.each([
    [0, false, 'Sài Gòn, 5 giờ sáng. Lan xách túi lên phố, mặc bộ vest mẹ may.'],
    [0, true, 'Sài Gòn, 5 giờ sáng. Lan quay lại góc ngã tư năm nào.'],
    [1, true, 'Chú Tư vẫn giữ khúc vỉa hè trước toà nhà của chú, chờ Lan quay lại.'],
    [3, true, 'Xe tải chở cái tủ vé số inox tới…'],
    [5, false, 'Bắt đầu nào! Bán tờ vé số đầu tiên.'],
    [6, false, ''],
  ])('caption %d (returning %s)', (index, returning, text) => {
    expect(prologueCaption(index, returning, 'Lan')).toBe(text);
  });
});

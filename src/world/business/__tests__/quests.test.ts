import { describe, expect, it, vi } from 'vitest';
import { booked, tradeWorld } from './tradeFixture';

describe('updateQuests', () => {
  it('finishes at most four quests a call, pays their rewards and opens the street', () => {
    const sim = tradeWorld(0);
    sim.questsDone.clear();
    for (const key of ['hero/uncovered/veso', 'hero/swept/veso', 'goods/restocked/veso']) sim.counters.set(key, 1);
    sim.counters.set('goods/sold/veso', 60);
    sim.goodsLevels.set('veso', 1);
    const emit = vi.spyOn(sim, 'emit');

    sim.updateQuests();
    expect([...sim.questsDone]).toEqual(['veso.mobat', 'veso.quet', 'veso.dau', 'veso.20']);
    expect(sim.streetOpen).toBe(false);
    sim.updateQuests();
    expect(sim.questsDone.has('veso.man1')).toBe(true);
    expect(sim.questsDone.has('pho.quay1')).toBe(false);
    expect(sim.streetOpen).toBe(true);

    expect(sim.coins).toBe(60);
    expect(sim.today.rewards).toBe(60);
    expect(sim.ledger.map(booked)).toEqual([
      { kind: 'thu', key: 'quest', text: 'Thưởng nhiệm vụ: Bán 20 tờ vé số', amount: 10, dr: '111', cr: '711', doc: 'PT0001' },
      { kind: 'thu', key: 'quest', text: 'Thưởng nhiệm vụ: Bán 60 tờ vé số', amount: 50, dr: '111', cr: '711', doc: 'PT0002' },
    ]);
    expect(emit).toHaveBeenCalledWith('quest', 'done', 'veso.mobat', { kind: 'veso.mobat', reward: 0, title: 'Mở bạt trùm tủ vé số' });
    expect(emit).toHaveBeenCalledWith('game', 'streetOpened', 0, { x: 960 });
    expect(sim.activeQuest()).toMatchObject({ def: { id: 'pho.quay1' }, progress: 0 });
  });
});

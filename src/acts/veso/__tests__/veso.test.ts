// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import '../..';
import { fakeRig, playThrough, recordingGraphics, testContext, type FakeRig } from '../../__tests__/actFixture';
import { actOf, candidates } from '../../__tests__/candidates';
import { ticketCase } from '../stand';

describe('ticket stand candidates', () => {
  it('at 16:10 on a dry day waits for the draw: the clock and the radio, not the results yet', () => {
    const now = candidates('veso', 16 + 10 / 60);
    expect(now).toEqual(expect.arrayContaining(['veso.clock', 'veso.radio']));
    expect(now).not.toContain('veso.check');
    expect(candidates('veso', 16.3)).toContain('veso.check');
  });

  it('stamps only at an agency or tower, reckons from the umbrella stand up', () => {
    expect(candidates('veso', 10, 0, 2)).not.toContain('veso.stamp');
    expect(candidates('veso', 10, 0, 3)).toContain('veso.stamp');
    expect(candidates('veso', 10, 0, 1)).not.toContain('veso.calc');
    expect(candidates('veso', 10, 0, 2)).toContain('veso.calc');
  });

  it('in rain swaps the heat and the gust for the three rain acts', () => {
    const dry = candidates('veso', 12, 0.3);
    const wet = candidates('veso', 12, 0.31);
    for (const id of ['veso.hatfan', 'veso.sweat', 'veso.water', 'veso.gust']) {
      expect(dry).toContain(id);
      expect(wet).not.toContain(id);
    }
    for (const id of ['veso.umbrella', 'veso.raincover', 'veso.rainwipe']) {
      expect(dry).not.toContain(id);
      expect(wet).toContain(id);
    }
  });
});

describe('ticket stand outcomes', () => {
  const moodAtEnd = (rig: FakeRig) => rig.calls.filter(([name]) => name === 'setMood').at(-1)?.[1];

  it.each([
    [0.8, 'laugh', 'Có khách trúng rồi!', true],
    [0.76, 'laugh', 'Có khách trúng rồi!', true],
    [0.7, 'sad', 'Hụt đuôi rồi.', false],
    [0.2, 'sad', 'Trật một số… tiếc ghê!', false],
  ])('veso.check with r %s: mood, line and sparkle agree', (r, mood, line, sparkles) => {
    const rig = fakeRig();
    const fx = recordingGraphics();
    const said = playThrough(actOf('veso.check'), testContext({ rig, hour: 17 }), r, fx);
    expect(moodAtEnd(rig)).toBe(mood);
    expect(said[0]).toBe(line);
    expect(fx.calls.length > 0).toBe(sparkles);
  });

  it('veso.calc laughs above r 0.3 and frets below', () => {
    const good = fakeRig();
    expect(playThrough(actOf('veso.calc'), testContext({ rig: good, tier: 2 }), 0.31)[0]).toBe('Lời được kha khá!');
    expect(playThrough(actOf('veso.calc'), testContext({ tier: 2 }), 0.6)[0]).toBe('Tháng này dư mua tủ mới!');
    expect(moodAtEnd(good)).toBe('laugh');
    const poor = fakeRig();
    expect(playThrough(actOf('veso.calc'), testContext({ rig: poor, tier: 2 }), 0.2)[0]).toBe('Hơi ế… mai cố thêm.');
    expect(moodAtEnd(poor)).toBe('sad');
  });

  it('veso.sort at a cabinet files the tickets inside the narrower case', () => {
    const ctx = testContext({ tier: 1, x: 700, counterX: 480 });
    const box = ticketCase(ctx);
    expect([box.x0, box.x1]).toEqual([394, 566]);
    const fx = recordingGraphics();
    playThrough(actOf('veso.sort'), ctx, 0.5, fx);
    const xs = fx.calls.filter(([name]) => name === 'poly').flatMap(([, points]) => (points as number[]).filter((_, i) => i % 2 === 0));
    expect(Math.min(...xs)).toBeGreaterThanOrEqual(box.x0);
    expect(Math.max(...xs)).toBeLessThanOrEqual(box.x1);
  });
});

// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Container } from 'pixi.js';
import { ActPlayer, actFits } from '../ActPlayer';
import { effectsMasked, maskEffects } from '../effectMask';
import { actsFor, registerActs } from '../registry';
import type { Act, ActContext, ActFrame } from '../types';
import { weightedPick } from '../weightedPick';
import { testContext } from './actFixture';

afterEach(() => vi.restoreAllMocks());

let kinds = 0;
/** A kind of its own for each test, with acts that record their frames. */
function kindOf(acts: Array<Partial<Act> & { id: string }>): { kind: string; frames: ActFrame[] } {
  const kind = `test${++kinds}`;
  const frames: ActFrame[] = [];
  registerActs(
    kind,
    acts.map((a) => ({ name: 'Thử', dur: 1, play: (c: ActFrame) => frames.push(c), ...a, id: `${kind}.${a.id}` })),
  );
  return { kind, frames };
}

function player() {
  return new ActPlayer(new Container({ sortableChildren: true }));
}

/** Runs frames of dt; answers what update said each frame. */
function run(p: ActPlayer, kind: string, frames: number, dt: number, ctx: ActContext, active = true): boolean[] {
  return Array.from({ length: frames }, () => p.update(kind, active, dt, ctx));
}

describe('ActPlayer timing', () => {
  it('waits 1.5 s before the first act, rests 0.6 to 2.4 s after one and 1.2 s after an interruption', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0.5);
    const { kind } = kindOf([
      { id: 'a', dur: 1 },
      { id: 'b', dur: 1 },
    ]);
    const p = player();
    const ctx = testContext();
    // 1.5 s of rest in quarter seconds: the sixth frame starts the act.
    expect(run(p, kind, 6, 0.25, ctx)).toEqual([false, false, false, false, false, true]);
    expect(p.current).toBe(`${kind}.a · Thử`);
    // Its first frame already played 0.25 s of it, so 1 s ends three frames later.
    expect(run(p, kind, 3, 0.25, ctx)).toEqual([true, true, true]);
    expect(p.cur).toBeNull();
    expect(p.rest).toBeCloseTo(0.6 + 0.5 * 1.8);
    // Abandoned: 1.2 s before the next, counted from when it is active again.
    run(p, kind, 7, 0.25, ctx);
    expect(p.cur).not.toBeNull();
    expect(p.update(kind, false, 0.25, ctx)).toBe(false);
    expect(p.cur).toBeNull();
    expect(p.rest).toBe(1.2);
    expect(run(p, kind, 5, 0.25, ctx)).toEqual([false, false, false, false, true]);
  });

  it('hands play the time, progress, duration and one random number per run', () => {
    const random = vi.spyOn(Math, 'random').mockReturnValue(0.25);
    const { kind, frames } = kindOf([{ id: 'a', dur: 2 }]);
    const p = player();
    p.rest = 0;
    p.update(kind, true, 0.5, testContext());
    random.mockReturnValue(0.75);
    p.update(kind, true, 0.5, testContext());
    expect(frames.map((f) => [f.t, f.k, f.dur, f.r])).toEqual([
      [0.5, 0.25, 2, 0.25],
      [1, 0.5, 2, 0.25],
    ]);
  });

  it('sets the effect box one above the stall row and clears the canvas each frame', () => {
    const { kind } = kindOf([{ id: 'a', dur: 5, play: (c) => void c.fx.circle(0, 0, 4).fill(0) }]);
    const layer = new Container({ sortableChildren: true });
    const p = new ActPlayer(layer);
    p.rest = 0;
    expect(layer.children).toContain(p.fxBox);
    p.update(kind, true, 0.1, testContext({ counterTop: 882 }));
    expect(p.fxBox.zIndex).toBe(1001);
    expect(p.fx.context.instructions.length).toBe(1);
    p.update(kind, false, 0.1, testContext());
    expect(p.fx.context.instructions.length).toBe(0);
  });
});

describe('ActPlayer candidates', () => {
  const at = (hour: number, rain = 0, tier = 1) => testContext({ hour, rain, tier });
  it.each([
    ['16:00 is before [16.3, 23)', { hours: [16.3, 23] as const }, at(16), false],
    ['16:17 is before it', { hours: [16.3, 23] as const }, at(16.29), false],
    ['16:18 is inside', { hours: [16.3, 23] as const }, at(16.3), true],
    ['23:00 is past it', { hours: [16.3, 23] as const }, at(23), false],
    ['5:00 opens [5, 8)', { hours: [5, 8] as const }, at(5), true],
    ['rain 0.3 counts as dry for a dry act', { weather: 'dry' as const }, at(10, 0.3), true],
    ['rain 0.3 counts as dry for a rain act', { weather: 'rain' as const }, at(10, 0.3), false],
    ['rain 0.31 is rain', { weather: 'rain' as const }, at(10, 0.31), true],
    ['tier 2 is below a tier-3 act', { minTier: 3 }, at(10, 0, 2), false],
    ['tier 3 is enough', { minTier: 3 }, at(10, 0, 3), true],
  ])('%s', (_name, limits, ctx, fits) => {
    expect(actFits({ id: 'x', name: '', dur: 1, play() {}, ...limits }, ctx)).toBe(fits);
  });

  it('keeps min(8, max(1, n - 2)) recent ids, so 10 acts leave two candidates', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const ten = kindOf(Array.from({ length: 10 }, (_, i) => ({ id: `a${i}`, dur: 0.1 })));
    const p = player();
    const ctx = testContext();
    run(p, ten.kind, 200, 0.1, ctx);
    expect(p.last).toHaveLength(8);
    expect(new Set(p.last).size).toBe(8);
    const three = kindOf([{ id: 'a' }, { id: 'b' }, { id: 'c' }]);
    const q = player();
    run(q, three.kind, 100, 0.25, ctx);
    expect(q.last).toHaveLength(1);
  });

  it('stays idle while every act outside the recent list is ruled out, and picks again once one fits', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { kind } = kindOf([
      { id: 'a', dur: 0.1 },
      { id: 'b', dur: 0.1 },
      { id: 'noon', dur: 0.1, hours: [12, 13] },
    ]);
    const p = player();
    p.last.push(`${kind}.a`);
    p.rest = 0;
    // b plays, then a is the only other one; the noon act stays out at ten.
    expect(p.update(kind, true, 0.1, testContext())).toBe(true);
    expect(p.last).toEqual([`${kind}.b`]);
    p.rest = 0;
    p.update(kind, true, 0.1, testContext());
    expect(p.last).toEqual([`${kind}.a`]);
    p.rest = 0;
    p.last.splice(0, 1, `${kind}.b`);
    p.update(kind, true, 0.1, testContext());
    expect(p.last).toEqual([`${kind}.a`]);
  });

  it('plays nothing for a kind with no acts, and retries each frame', () => {
    const p = player();
    p.rest = 0;
    expect(run(p, 'nokind', 3, 0.1, testContext())).toEqual([false, false, false]);
    expect(actsFor('nokind')).toEqual([]);
    expect(p.rest).toBeLessThanOrEqual(0);
  });

  it('plays a forced act at once, past its rest, limits and the recent list; an unknown id falls back', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { kind } = kindOf([{ id: 'a' }, { id: 'rain', weather: 'rain', minTier: 4 }]);
    const p = player();
    p.force = `${kind}.rain`;
    expect(p.update(kind, true, 0.1, testContext())).toBe(true);
    expect(p.cur?.id).toBe(`${kind}.rain`);
    expect(p.force).toBeNull();
    const q = player();
    q.rest = 0;
    q.force = 'veso.nothing';
    q.update(kind, true, 0.1, testContext());
    expect(q.force).toBeNull();
    expect(q.cur?.id).toBe(`${kind}.a`);
  });
});

describe('weightedPick', () => {
  it('makes a weight-2 act twice as likely as a weight-1 act', () => {
    const list = [{ id: 'one' }, { id: 'two', weight: 2 }];
    const counts = { one: 0, two: 0 };
    for (let i = 0; i < 300; i++) counts[weightedPick(list, () => (i + 0.5) / 300)!.id as 'one' | 'two']++;
    expect(counts).toEqual({ one: 100, two: 200 });
  });

  it('walks the list in order, falls back to the first on rounding, and gives none for an empty list', () => {
    expect(weightedPick([{ weight: 0.1 }, { weight: 0.2 }], () => 0.999999999)).toEqual({ weight: 0.2 });
    expect(weightedPick([{ weight: 0 }], () => 0.5)).toEqual({ weight: 0 });
    expect(weightedPick([], () => 0.5)).toBeNull();
  });
});

describe('ActPlayer line', () => {
  it('shows only the first line of a run, for 2.4 s at most', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { kind } = kindOf([{ id: 'a', dur: 4, play: (c) => c.say(c.t < 0.5 ? 'một' : 'hai') }]);
    const p = player();
    p.rest = 0;
    const lines = Array.from({ length: 15 }, () => (p.update(kind, true, 0.25, testContext()), p.line));
    expect(lines.slice(0, 9)).toEqual(Array(9).fill('một'));
    expect(lines.slice(10)).toEqual(Array(5).fill(null));
  });

  it('goes with its act: a silent act that starts within 2.4 s shows no line', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { kind } = kindOf([
      { id: 'talks', dur: 0.5, play: (c) => c.say('Vé số đây!') },
      { id: 'silent', dur: 3 },
    ]);
    const p = player();
    p.rest = 0;
    p.update(kind, true, 0.25, testContext());
    expect(p.line).toBe('Vé số đây!');
    p.update(kind, true, 0.25, testContext());
    expect(p.cur).toBeNull();
    expect(p.line).toBeNull();
    // 0.6 s of rest, then the silent act, 1.1 s after the line was said.
    run(p, kind, 3, 0.25, testContext());
    expect(p.cur?.id).toBe(`${kind}.silent`);
    expect(p.line).toBeNull();
  });

  it('goes with an abandoned act as well', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { kind } = kindOf([
      { id: 'talks', dur: 3, play: (c) => c.say('Mua giùm em!') },
      { id: 'silent', dur: 3 },
    ]);
    const p = player();
    p.rest = 0;
    p.update(kind, true, 0.1, testContext());
    expect(p.line).toBe('Mua giùm em!');
    p.update(kind, false, 0.1, testContext());
    expect(p.line).toBeNull();
    p.force = `${kind}.silent`;
    p.update(kind, true, 0.1, testContext());
    expect(p.line).toBeNull();
  });
});

describe('ActPlayer containment', () => {
  it('ends a throwing act at once with "stallact" and its id, and goes on', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { kind } = kindOf([
      {
        id: 'breaks',
        dur: 3,
        play: () => {
          throw new Error('vỡ');
        },
      },
      { id: 'fine', dur: 3 },
    ]);
    const p = player();
    p.rest = 0;
    expect(p.update(kind, true, 0.1, testContext())).toBe(true);
    expect(error).toHaveBeenCalledWith('stallact', `${kind}.breaks`, expect.any(Error));
    expect(p.cur).toBeNull();
    expect(p.rest).toBeCloseTo(0.6);
    run(p, kind, 7, 0.1, testContext());
    expect(p.cur?.id).toBe(`${kind}.fine`);
  });
});

describe('ActPlayer mask', () => {
  it('keeps a mask only while the act that asks for it plays', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { kind } = kindOf([
      { id: 'masked', dur: 0.5, play: (c) => maskEffects(c.fx, { x: 0, y: 0, w: 10, h: 10 }) },
      { id: 'plain', dur: 3 },
    ]);
    const p = player();
    p.rest = 0;
    p.update(kind, true, 0.25, testContext());
    expect(effectsMasked(p.fx)).toBe(true);
    p.update(kind, true, 0.25, testContext());
    run(p, kind, 3, 0.25, testContext());
    expect(p.cur?.id).toBe(`${kind}.plain`);
    expect(effectsMasked(p.fx)).toBe(false);
    p.update(kind, false, 0.25, testContext());
    p.force = `${kind}.masked`;
    p.update(kind, true, 0.25, testContext());
    expect(effectsMasked(p.fx)).toBe(true);
    p.update(kind, false, 0.25, testContext());
    expect(effectsMasked(p.fx)).toBe(false);
  });
});

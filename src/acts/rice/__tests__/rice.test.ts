// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Container } from 'pixi.js';
import '../..';
import { ActPlayer } from '../../ActPlayer';
import { actsFor } from '../../registry';
import { FakeBaker, testContext } from '../../__tests__/actFixture';
import { candidates } from '../../__tests__/candidates';

afterEach(() => vi.restoreAllMocks());

describe('sticky-rice and rice stall candidates', () => {
  it('at 10:30 on a dry day the sticky-rice stall wipes its brow but does not fan yet', () => {
    const now = candidates('xoi', 10.5);
    expect(now).toContain('xoi.sweat');
    expect(now).not.toContain('xoi.hatfan');
    expect(candidates('xoi', 11)).toContain('xoi.hatfan');
  });

  it('boxes deliveries from tier 3, slices sausage and rolls mung-bean balls from tier 2', () => {
    expect(candidates('xoi', 12, 0, 2)).not.toContain('xoi.ship');
    expect(candidates('xoi', 12, 0, 3)).toContain('xoi.ship');
    expect(candidates('xoi', 12, 0, 1)).not.toContain('xoi.lapxuong');
    expect(candidates('xoi', 12, 0, 1)).not.toContain('xoi.vo');
    expect(candidates('xoi', 12, 0, 2)).toEqual(expect.arrayContaining(['xoi.lapxuong', 'xoi.vo']));
  });

  it.each([
    [9.99, false],
    [10, true],
    [11.79, true],
    [11.8, false],
  ])('sets out the bowls at %s: %s', (hour, eligible) => {
    expect(candidates('comtron', hour).includes('comtron.bowls')).toBe(eligible);
  });
});

describe('the broken-rice and noodle stalls', () => {
  it.each(['comtam', 'phobo'])('%s with ten acts leaves two outside the recent list, and stays idle while both are ruled out', (kind) => {
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const acts = actsFor(kind);
    expect(acts).toHaveLength(10);
    const player = new ActPlayer(new Container());
    const art = new FakeBaker();
    // The hat fan and the nap are the two left; in the evening neither may start.
    player.last.push(...acts.map((a) => a.id).filter((id) => id !== `${kind}.hatfan` && id !== `${kind}.nap`));
    expect(player.last).toHaveLength(8);
    player.rest = 0;
    const evening = testContext({ art, hour: 20 });
    for (let i = 0; i < 100; i++) expect(player.update(kind, true, 0.1, evening)).toBe(false);
    expect(player.update(kind, true, 0.1, testContext({ art, hour: 12.5 }))).toBe(true);
    expect([`${kind}.hatfan`, `${kind}.nap`]).toContain(player.cur?.id);
  });
});

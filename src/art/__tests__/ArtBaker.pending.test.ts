// @vitest-environment happy-dom
import { Texture } from 'pixi.js';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ArtBaker, type DrawFn } from '../ArtBaker';
import { fakeArtHost } from './fakeArtHost';

const box: DrawFn = (p) => p.rect(0, 0, 10, 10, { fill: 0x6fae5a });

let warn: ReturnType<typeof vi.spyOn>;
let error: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  error = vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

function setup() {
  const host = fakeArtHost();
  const art = new ArtBaker(host);
  const starve = vi.fn();
  art.onStarve = starve;
  return { host, art, starve };
}

describe('a canvas that cannot be made', () => {
  it('relieves once, then answers the same placeholder until a retry fills it in place', () => {
    const { host, art, starve } = setup();
    art.bake('city4-old', 10, 10, box, 1);
    art.cityUse.set('city4-old', 0);
    host.time = 10_000;
    art.tick(10_000);
    host.noCanvas = true;
    const placeholder = art.bake('stall-x', 460, 400, box);

    expect(art.cache.has('city4-old')).toBe(false);
    expect(host.canvases.slice(1).map((c) => [c.width, c.height])).toEqual([[0, 0], [0, 0]]);
    expect(art.isPending(placeholder)).toBe(true);
    expect(placeholder.label).toBe('chờ:stall-x');
    expect(placeholder.source).toBe(Texture.EMPTY.source);
    expect(warn).toHaveBeenCalledWith('art: hết bộ nhớ canvas, chờ nướng lại', 'stall-x');
    expect(art.starved).toBe(1);
    expect(starve).toHaveBeenCalledTimes(1);
    expect(art.bake('stall-x', 460, 400, box)).toBe(placeholder);
    expect(art.cache.has('stall-x')).toBe(false);

    art.retryPending(10_000);
    expect(art.pendingT).toBe(10_500);
    art.retryPending(10_400);
    const tried = host.canvases.length;
    host.noCanvas = false;
    art.retryPending(10_499);
    expect(host.canvases.length).toBe(tried);

    art.retryPending(10_500);
    expect(art.isPending(placeholder)).toBe(false);
    expect(placeholder.source.resource).toBe(host.canvases.at(-1));
    expect(placeholder.width).toBeCloseTo(460);
    expect(art.cache.get('stall-x')).toBe(placeholder);
    expect(art.pending.size).toBe(0);
    expect(art.bytes).toBe(690 * 600 * 4);
    expect(art.bake('stall-x', 1, 1, box)).toBe(placeholder);
  });

  it('retries pending bakes in order within a 4 ms slice', () => {
    const { host, art } = setup();
    host.noCanvas = true;
    for (const key of ['a', 'b', 'c']) art.bake(`big-${key}`, 600, 600, box);
    host.noCanvas = false;
    let calls = 0;
    host.now = () => (calls++ < 3 ? 0 : 5);
    art.retryPending(0);
    expect([...art.pending.keys()]).toEqual(['big-c']);
    expect([...art.cache.keys()]).toEqual(['big-a', 'big-b']);
  });
});

describe('a drawing that throws', () => {
  let broken = true;
  const flaky: DrawFn = (p) => {
    p.rect(0, 0, 5, 5);
    if (broken) throw new Error('bad stroke');
  };
  beforeEach(() => {
    broken = true;
  });

  it.each([
    ['an atlas picture', 'prop-small', 40, 40],
    ['an own-canvas picture', 'prop-large', 600, 40],
  ])('leaves %s uncached, answering MISSING until a retry draws it', (_name, key, w, h) => {
    const { host, art } = setup();
    const first = art.bake(key, w, h, flaky);
    expect(first).toBe(ArtBaker.MISSING);
    expect(art.cache.has(key)).toBe(false);
    expect(error).toHaveBeenCalledTimes(1);
    expect(error.mock.calls[0].slice(0, 4)).toEqual(['art: lỗi vẽ', key, w, h]);
    expect(art.stats()).toContain('chờ nướng 1');
    expect(art.bake(key, w, h, box)).toBe(ArtBaker.MISSING);

    art.retryPending(0);
    expect(art.pendingT).toBe(500);
    expect(art.pending.has(key)).toBe(true);
    expect(error).toHaveBeenCalledTimes(1);

    broken = false;
    art.retryPending(500);
    const texture = art.cache.get(key)!;
    expect(texture).not.toBe(ArtBaker.MISSING);
    expect(texture.source.resource).toBe(host.canvases.at(-1));
    expect(art.bake(key, w, h, box)).toBe(texture);
  });

  it('gives the failed atlas cell back and keeps its bytes out of the count', () => {
    const { art } = setup();
    art.bake('prop-broken', 100, 50, flaky, 1);
    expect(art.bytes).toBe(4_194_304 - 104 * 54 * 4);
    const next = art.bake('prop-fine', 100, 50, box, 1);
    expect(next.frame).toMatchObject({ x: 2, y: 2 });
    expect(art.bytes).toBe(4_194_304);
  });

  it('keeps retrying the other pending bakes behind a broken one', () => {
    const { host, art } = setup();
    art.bake('prop-broken', 600, 40, flaky);
    host.noCanvas = true;
    art.bake('prop-starved', 600, 40, box);
    host.noCanvas = false;
    art.retryPending(0);
    expect([...art.pending.keys()]).toEqual(['prop-broken']);
    expect(art.cache.has('prop-starved')).toBe(true);
  });
});

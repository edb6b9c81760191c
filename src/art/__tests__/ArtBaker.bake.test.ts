// @vitest-environment happy-dom
import { Texture } from 'pixi.js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ArtBaker, type DrawFn } from '../ArtBaker';
import { fakeArtHost, type StandInSource } from './fakeArtHost';

function setup() {
  const host = fakeArtHost();
  return { host, art: new ArtBaker(host) };
}

afterEach(() => vi.restoreAllMocks());

const box: DrawFn = (p) => p.rect(2, 2, 20, 20, { fill: 0xc98a4b });

describe('ArtBaker.bake', () => {
  it('returns the first texture for a key, refreshing only its last use', () => {
    const { art } = setup();
    const draw = vi.fn(box);
    art.tick(100);
    const first = art.bake('k', 30, 30, draw);
    art.tick(900);
    const again = art.bake('k', 60, 60, vi.fn());
    expect(again).toBe(first);
    expect(draw).toHaveBeenCalledTimes(1);
    expect(art.lastUse.get('k')).toBe(900);
  });

  it('paints one key alike on two bakers, stroke for stroke', () => {
    const a = setup();
    const b = setup();
    a.art.stool();
    b.art.stool();
    expect(a.host.canvases[0].calls.length).toBeGreaterThan(50);
    expect(b.host.canvases[0].calls).toEqual(a.host.canvases[0].calls);
  });

  it.each([
    ['a 300 × 300 picture (454 px with gutters)', true, 'p300', 300, 300, 1.5],
    ['a 400 × 400 picture (604 px)', false, 'p400', 400, 400, 1.5],
    ['a 508 px wide cell at resolution 1', true, 'p508', 508, 20, 1],
    ['a 509 px wide cell at resolution 1', false, 'p509', 509, 20, 1],
    ['the sticker, whatever its size', false, 'sticker9', 10, 10, 1.5],
    ['a big key', false, 'lottery-cabinet-all', 10, 10, 1.5],
  ])('%s: packed into an atlas page %s', (_name, atlased, key, w, h, res) => {
    const { art } = setup();
    const texture = art.bake(key, w, h, box, res);
    expect(art.atlased.has(texture)).toBe(atlased);
    expect(art.pages.size).toBe(atlased ? 1 : 0);
  });

  it('frames an atlas picture inside its gutter, in logical units, on a page per resolution', () => {
    const { art, host } = setup();
    art.bakeScale = 0.5;
    const first = art.bake('a', 40, 20, box, 2);
    const second = art.bake('b', 40, 20, box, 2);
    const other = art.bake('c', 40, 20, box, 1.5);
    expect(first.frame).toMatchObject({ x: 2, y: 2, width: 40, height: 20 });
    expect(second.frame).toMatchObject({ x: 46, y: 2, width: 40, height: 20 });
    expect(first.source).toBe(second.source);
    expect(other.source).not.toBe(first.source);
    expect([...art.pages.keys()]).toEqual([1, 0.75]);
    expect(host.canvases[0].dataset.strict).toBe('1');
    expect(art.bytes).toBe(2 * 4_194_304);
  });

  it('clips, clears and offsets the cell before drawing at the page resolution', () => {
    const { art, host } = setup();
    art.bake('a', 40, 20, box, 2);
    art.bake('b', 10, 20, box, 2);
    const calls = host.canvases[0].calls;
    const clip = calls.findIndex((call) => call[0] === 'rect' && call[1] === 84);
    expect(calls.slice(clip - 2, clip + 6)).toEqual([
      ['save'],
      ['beginPath'],
      ['rect', 84, 0, 24, 44],
      ['clip'],
      ['clearRect', 84, 0, 24, 44],
      ['translate', 86, 2],
      ['scale', 2, 2],
      ['lineJoin=', 'round'],
    ]);
  });

  it('gives big keys their own canvas at min(resolution, bigMax), unscaled', () => {
    const { art, host } = setup();
    art.bakeScale = 0.5;
    art.bigMax = 1;
    const texture = art.bake('skyline-0', 1024, 700, box, 1.5);
    const canvas = host.canvases[0];
    expect([canvas.width, canvas.height]).toEqual([1024, 700]);
    expect(texture.source.resolution).toBe(1);
    expect(canvas.dataset.strict).toBe('1');
    expect(art.bytes).toBe(1024 * 700 * 4);
  });

  it.each([
    // view scale, renderer resolution, skyline canvas, crossroad canvas
    [1, 1, [1024, 700], [936, 2078]],
    [800 / 1920, 1, [512, 350], [468, 1039]],
    [1080 / 1920, 1, [768, 525], [702, 1559]],
    [800 / 1920, 2, [1024, 700], [936, 2078]],
  ])('bakes the street pictures for a view scale of %f at resolution %f, and nothing else', (scale, resolution, skyline, cross) => {
    const { art, host } = setup();
    art.setViewScale(scale);
    art.setRenderResolution(resolution);
    const sky = art.bake('skyline-0', 1024, 700, box, 1);
    const crossroad = art.bake('cross3-936', 936, 2078, box, 1);
    const stall = art.bake('lottery-stand', 300, 200, box, 1);
    const small = art.bake('stool', 40, 20, box, 2);
    expect(host.canvases.slice(0, 3).map((canvas) => [canvas.width, canvas.height])).toEqual([skyline, cross, [300, 200]]);
    // The textures keep their size in street units.
    expect([sky.width, sky.height, crossroad.width, stall.width]).toEqual([1024, 700, 936, 300]);
    expect(art.pages.has(2)).toBe(true);
    expect(small.frame.width).toBe(40);
  });

  it('drops the street pictures baked for another factor and keeps the rest', () => {
    const { art, host } = setup();
    const sky = art.bake('skyline-0', 1024, 700, box, 1);
    const stall = art.bake('lottery-stand', 300, 200, box, 1);
    const small = art.bake('stool', 40, 20, box, 2);
    // A small change that keeps the factor drops nothing.
    art.setViewScale(0.99);
    expect(art.cache.get('skyline-0')).toBe(sky);
    art.setViewScale(800 / 1920);
    expect(art.cache.has('skyline-0')).toBe(false);
    expect(sky.source).toBe(Texture.EMPTY.source);
    expect(art.cache.get('lottery-stand')).toBe(stall);
    expect(art.cache.get('stool')).toBe(small);
    const again = art.bake('skyline-0', 1024, 700, box, 1);
    expect(again).not.toBe(sky);
    expect([host.canvases.at(-1)!.width, art.bytes]).toEqual([512, 512 * 350 * 4 + 300 * 200 * 4 + 4_194_304]);
  });

  it.each([
    ['a smaller view', 1, 800 / 1920, 512],
    ['a larger view after a smaller one', 800 / 1920, 1080 / 1920, 768],
    ['a full view after a tiny one', 0.1, 1, 1024],
  ])('bakes a street picture again for %s at the new step', (_case, before, after, width) => {
    const { art, host } = setup();
    art.setViewScale(before);
    const first = art.bake('skyline-0', 1024, 700, box, 1);
    art.setViewScale(after);
    const again = art.bake('skyline-0', 1024, 700, box, 1);
    expect([first.source, host.canvases.at(-1)!.width, again.width]).toEqual([Texture.EMPTY.source, width, 1024]);
  });

  it('makes a street picture that waited for a canvas at the step in force when it is made', () => {
    const { art, host } = setup();
    art.setViewScale(800 / 1920);
    host.noCanvas = true;
    art.bake('skyline-0', 1024, 700, box, 1);
    expect(art.pending.has('skyline-0')).toBe(true);
    host.noCanvas = false;
    art.setViewScale(1);
    art.retryPending(1e9);
    const texture = art.bake('skyline-0', 1024, 700, box, 1);
    expect([host.canvases.at(-1)!.width, texture.source.resolution]).toEqual([1024, 1]);
  });

  it('scales a small picture that the atlas declines by bakeScale', () => {
    const { art, host } = setup();
    art.bakeScale = 2;
    const texture = art.bake('wide', 200, 10, box, 1.5);
    expect(art.atlased.has(texture)).toBe(false);
    expect(host.canvases[0].width).toBe(600);
    expect(texture.width).toBe(200);
  });

  it('sends a picture to its own canvas once 16 pages exist and none has room', () => {
    const { art } = setup();
    for (let i = 0; i < 16; i++) art.bake(`k${i}`, 10, 10, box, 1 + i / 100);
    const texture = art.bake('k16', 10, 10, box, 2);
    expect(art.atlased.has(texture)).toBe(false);
    expect([...art.pages.values()].flat()).toHaveLength(16);
    expect(art.bake('k17', 10, 10, box, 1)).toSatisfy((t) => art.atlased.has(t as never));
  });

  it('uploads only the pages drawn into since the last flush', () => {
    const { art } = setup();
    const a = art.bake('a', 10, 10, box, 1);
    const b = art.bake('b', 10, 10, box, 2);
    art.flushAtlas();
    art.bake('c', 10, 10, box, 2);
    art.flushAtlas();
    art.flushAtlas();
    expect((a.source as StandInSource).uploads).toBe(1);
    expect((b.source as StandInSource).uploads).toBe(2);
  });
});

describe('ArtBaker.drawTo', () => {
  it('copies the source region of an atlas picture at the page resolution', () => {
    const { art } = setup();
    art.bake('a', 40, 20, box, 2);
    const texture = art.bake('b', 10, 20, box, 2);
    const target = setup().host.createCanvas();
    expect(art.drawTo(target.getContext('2d')!, texture, 5, 6, 50, 60)).toBe(true);
    const [name, image, ...rect] = (target as ReturnType<typeof setup>['host']['canvases'][0]).calls[0];
    expect(name).toBe('drawImage');
    expect(image).toBe(texture.source.resource);
    expect(rect).toEqual([86, 2, 20, 40, 5, 6, 50, 60]);
  });

  it('refuses MISSING and a placeholder', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { art, host } = setup();
    host.noCanvas = true;
    const placeholder = art.bake('big-picture', 600, 600, box);
    host.noCanvas = false;
    const ctx = host.createCanvas().getContext('2d')!;
    expect(art.drawTo(ctx, ArtBaker.MISSING, 0, 0, 1, 1)).toBe(false);
    expect(art.drawTo(ctx, placeholder, 0, 0, 1, 1)).toBe(false);
  });
});

describe('ArtBaker pre-baking', () => {
  it('runs one queued thunk per pump, oldest first, skipping keys baked meanwhile', () => {
    const { art } = setup();
    const ran: string[] = [];
    for (const key of ['a', 'b', 'c']) art.prewarm(key, () => (ran.push(key), art.bake(key, 10, 10, box)));
    art.prewarm('a', () => ran.push('again'));
    art.bake('b', 10, 10, box);
    art.prewarm('b', () => ran.push('cached'));
    art.pump();
    art.pump();
    art.pump();
    art.pump();
    expect(ran).toEqual(['a', 'c']);
    expect(art.warm.size).toBe(0);
  });
});

describe('ArtBaker.stats', () => {
  it.each([
    [{}, '0 hình 0MB/400MB · đã nhả 0'],
    [{ bytes: 12_500_000, evicted: 3, budgetMB: 256 }, '0 hình 13MB/256MB · đã nhả 3'],
    [{ bytes: 1_499_999, starved: 2 }, '0 hình 1MB/400MB · đã nhả 0 · HẾT BỘ NHỚ 2 lần'],
  ])('with %j reads %s', (fields, text) => {
    const { art } = setup();
    Object.assign(art, fields);
    expect(art.stats()).toBe(text);
  });

  it('counts cached keys and pending bakes', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { art, host } = setup();
    art.bake('a', 10, 10, box);
    host.noCanvas = true;
    art.bake('big-one', 600, 600, box);
    expect(art.stats()).toBe('1 hình 4MB/400MB · đã nhả 0 · HẾT BỘ NHỚ 1 lần · chờ nướng 1');
    expect(art.megabytes).toBe(4.194304);
  });
});

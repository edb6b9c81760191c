// @vitest-environment happy-dom
import { Container, Sprite, Texture } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { ArtBaker, type DrawFn } from '../ArtBaker';
import { releaseCanvas } from '../ArtHost';
import { fakeArtHost } from './fakeArtHost';
import { recordingCanvas } from './recordingCanvas';

const box: DrawFn = (p) => p.rect(0, 0, 10, 10, { fill: 0xa96f38 });
const PAGE_BYTES = 4_194_304;

function setup() {
  const host = fakeArtHost();
  return { host, art: new ArtBaker(host) };
}

/** Bakes an own-canvas picture of exactly `bytes` bytes (resolution 1, height 1) at baker time `at`. */
function bakeOwn(art: ArtBaker, key: string, bytes: number, at: number) {
  art.tick(at);
  return art.bake(key, bytes / 4, 1, box, 1);
}

describe('enforceBudget', () => {
  it('drops evictable, unpinned pictures past their age, oldest first, down to 85 % of the budget', () => {
    const { art } = setup();
    art.budgetMB = 1;
    bakeOwn(art, 'stall-a', 400_000, 0);
    bakeOwn(art, 'stall-b', 400_000, 1000);
    const pinned = bakeOwn(art, 'stall-c', 400_000, 500);
    bakeOwn(art, 'stall-young', 400_000, 9000);
    bakeOwn(art, 'plain-key', 400_000, 0);
    art.pin(pinned);
    art.tick(12_000);
    art.enforceBudget();
    // 2.0 MB held: dropping stall-a leaves 1.6 MB, stall-b 1.2 MB, and no other candidate is left.
    expect([...art.cache.keys()].sort()).toEqual(['plain-key', 'stall-c', 'stall-young']);
    expect(art.bytes).toBe(1_200_000);
    expect(art.evicted).toBe(2);
  });

  it('stops as soon as the bytes are at 85 % of the budget', () => {
    const { art } = setup();
    art.budgetMB = 1;
    for (const [key, at] of [['stall-a', 0], ['stall-b', 100], ['stall-c', 200]] as const) bakeOwn(art, key, 400_000, at);
    art.tick(20_000);
    art.enforceBudget();
    expect([...art.cache.keys()]).toEqual(['stall-b', 'stall-c']);
    art.enforceBudget();
    expect(art.cache.size).toBe(2);
  });

  it('does nothing while the bytes are within the budget', () => {
    const { art } = setup();
    art.budgetMB = 1;
    bakeOwn(art, 'stall-a', 1_000_000, 0);
    art.tick(60_000);
    art.enforceBudget();
    expect(art.cache.has('stall-a')).toBe(true);
  });

  it('in a hard pass drops every candidate unused for a second, pinned ones excepted', () => {
    const { art } = setup();
    const pinned = bakeOwn(art, 'city4-pinned', 40, 0);
    bakeOwn(art, 'city4-old', 40, 0);
    bakeOwn(art, 'stall-recent', 40, 4500);
    bakeOwn(art, 'ticket', 40, 0);
    art.pin(pinned);
    art.tick(5000);
    art.enforceBudget(true);
    expect([...art.cache.keys()].sort()).toEqual(['city4-pinned', 'stall-recent', 'ticket']);
  });

  it('lets the age run from the last unpin', () => {
    const { art } = setup();
    art.budgetMB = 0;
    const texture = bakeOwn(art, 'stall-a', 40, 0);
    art.pin(texture);
    art.pin(texture);
    art.tick(20_000);
    art.unpin(texture);
    art.enforceBudget();
    expect(art.pins.get('stall-a')).toBe(1);
    art.tick(25_000);
    art.unpin(texture);
    expect(art.pins.has('stall-a')).toBe(false);
    art.tick(34_000);
    art.enforceBudget();
    expect(art.cache.has('stall-a')).toBe(true);
    art.tick(35_001);
    art.enforceBudget();
    expect(art.cache.has('stall-a')).toBe(false);
  });
});

describe('drop', () => {
  it('frees an own canvas: bytes, canvas pixels and the texture source', () => {
    const { art, host } = setup();
    const texture = bakeOwn(art, 'stall-a', 4000, 0);
    const source = texture.source;
    art.drop('stall-a');
    expect(art.bytes).toBe(0);
    expect(art.evicted).toBe(1);
    expect([host.canvases[0].width, host.canvases[0].height]).toEqual([0, 0]);
    expect(texture.source).toBe(Texture.EMPTY.source);
    expect(source.destroyed).toBe(true);
    art.drop('stall-a');
    expect(art.evicted).toBe(1);
  });

  it('frees an atlas cell: its bytes leave the count and the next picture of that size takes it', () => {
    const { art } = setup();
    art.bake('interior-a', 100, 50, box, 1);
    const dropped = art.bake('interior-b', 100, 50, box, 1);
    const frame = { ...dropped.frame };
    art.drop('interior-b');
    expect(art.bytes).toBe(PAGE_BYTES - 104 * 54 * 4);
    expect(dropped.source).toBe(Texture.EMPTY.source);
    const next = art.bake('interior-c', 100, 50, box, 1);
    expect(next.frame).toMatchObject(frame);
    expect(art.bytes).toBe(PAGE_BYTES);
    expect([...art.pages.values()].flat()).toHaveLength(1);
  });

  it('lets a budget pass over atlas pictures bring the count down instead of filling pages', () => {
    const { art } = setup();
    art.budgetMB = 4;
    for (let round = 0; round < 40; round++) {
      art.tick(round * 20_000);
      for (let i = 0; i < 4; i++) art.bake(`interior-${round}-${i}`, 250, 250, box, 2);
      art.tick(round * 20_000 + 15_000);
      art.enforceBudget();
    }
    expect([...art.pages.values()].flat().length).toBeLessThanOrEqual(2);
    expect(art.bytes).toBeLessThanOrEqual(2 * PAGE_BYTES);
  });
});

describe('the street pictures', () => {
  it('alone are held only as textures, and one whose canvas went is still counted until dropped', () => {
    const { art, host } = setup();
    const make = host.textureSource;
    const textureOnly: boolean[] = [];
    host.textureSource = (canvas, resolution, use) => {
      textureOnly.push(use?.textureOnly === true);
      return make(canvas, resolution);
    };
    const skyline = art.skyline(0);
    art.bake('lottery-a', 100, 50, box, 1);
    expect(textureOnly).toEqual([true, false]);
    // What its upload does once the texture holds the picture.
    releaseCanvas(host.canvases[0]);
    const target = recordingCanvas(10, 10);
    expect(art.drawTo(target.getContext('2d')!, skyline, 0, 0, 10, 10)).toBe(false);
    expect(target.calls).toEqual([]);
    art.drop('skyline-0');
    expect(art.bytes).toBe(100 * 50 * 4);
  });
});

describe('evictCity', () => {
  it('keeps at most cityKeep cached tiles and none younger than 3 s is dropped', () => {
    const { art, host } = setup();
    art.cityKeep = 3;
    for (const [key, at] of [['city4-a', 0], ['city4-b', 1000], ['city4-c', 5000]] as const) {
      art.bake(key, 10, 10, box, 1);
      art.cityUse.set(key, at);
    }
    art.cityUse.set('city4-gone', 0);
    host.time = 6000;
    art.evictCity();
    expect([...art.cache.keys()]).toEqual(['city4-b', 'city4-c']);
    art.evictCity();
    expect(art.cache.size).toBe(2);
    art.evictCity(true);
    expect([...art.cache.keys()]).toEqual(['city4-c']);
    host.time = 8000;
    art.evictCity(true);
    expect(art.cache.size).toBe(0);
    expect(art.cityUse.has('city4-c')).toBe(false);
  });
});

describe('pins', () => {
  it('repins the baked textures of whole display trees and ignores foreign ones', () => {
    const { art } = setup();
    const a = art.bake('a', 10, 10, box);
    const b = art.bake('b', 10, 10, box);
    const tree = new Container();
    const inner = new Container();
    inner.addChild(new Sprite(b), new Sprite(Texture.WHITE));
    tree.addChild(new Sprite(a), inner, new Sprite(a));
    const pinned = art.repin([], tree);
    expect(pinned).toHaveLength(3);
    expect(Object.fromEntries(art.pins)).toEqual({ a: 2, b: 1 });
    const after = art.repin(pinned, new Sprite(b));
    expect(after).toEqual([b]);
    expect(Object.fromEntries(art.pins)).toEqual({ b: 1 });
    art.repin(after);
    expect(art.pins.size).toBe(0);
  });
});

// @vitest-environment happy-dom
import { Texture } from 'pixi.js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ArtBaker } from '../ArtBaker';
import { RoughPainter } from '../RoughPainter';
import type { Overlay } from '../street';
import { fakeArtHost } from './fakeArtHost';

afterEach(() => vi.restoreAllMocks());

const layout = { height: 2078, sidewalkTop: 1180, curbY: 1658, laneSplit: 1896, crossWidth: 936 };

/** The rects a picture paints, as [x, y, w, h, fill]. */
function rectsOf(paint: (art: ArtBaker) => unknown): Array<[number, number, number, number, number | undefined]> {
  const rects: Array<[number, number, number, number, number | undefined]> = [];
  vi.spyOn(RoughPainter.prototype, 'rect').mockImplementation((x, y, w, h, o = {}) => void rects.push([x, y, w, h, o.fill]));
  paint(new ArtBaker(fakeArtHost()));
  vi.restoreAllMocks();
  return rects;
}

describe('street block keys', () => {
  it.each([
    [1, undefined, ['home', 'mixed'], 'city4-1-homemixed-1180-1658'],
    [0, 'police', ['home', 'mixed'], 'city4-police--1180-1658'],
    [0, undefined, undefined, 'city4-0-shopshop-1180-1658'],
  ] as const)('block %i %s %j is %s', (index, landmark, uses, key) => {
    const art = new ArtBaker(fakeArtHost());
    expect(art.cityTileKey(layout, index, landmark, uses)).toBe(key);
    art.cityTile(layout, index, landmark, uses);
    expect(art.cache.has(key)).toBe(true);
  });

  it('names its overlays after a bar, and the crossroad after its width', () => {
    const art = new ArtBaker(fakeArtHost());
    const stool = art.stool();
    const overlays: Overlay[] = ['stall-pho', 'lottery-agency-all'].map((key) => ({ key, x: 300, bottom: 1180, width: 200, tex: () => stool }));
    expect(art.cityTileKey(layout, 0, undefined, ['shop', 'home'], overlays)).toBe('city4-0-shophome-1180-1658|stall-pho,lottery-agency-all');
    art.crossroad(layout, overlays);
    expect(art.cache.has('cross3-936|stall-pho,lottery-agency-all')).toBe(true);
  });
});

describe('overlays', () => {
  it('bakes a provisional "~" block while an overlay is not ready, and the full key once it is', () => {
    const host = fakeArtHost();
    const art = new ArtBaker(host);
    let overlay = new Texture({ source: Texture.EMPTY.source, label: 'chờ:stall-pho' });
    const overlays: Overlay[] = [{ key: 'stall-pho', x: 300, bottom: 1180, width: 460, tex: () => overlay }];
    const key = 'city4-0-shopshop-1180-1658|stall-pho';
    const early = art.cityTile(layout, 0, undefined, ['shop', 'shop'], overlays);
    expect(art.keyOf.get(early)).toBe(`${key}~`);
    expect(art.cityUse.has(`${key}~`)).toBe(true);
    overlay = art.stall({ id: 'pho', awning: 0xe0473c, body: 0xf3d27a });
    const drawTo = vi.spyOn(art, 'drawTo');
    const full = art.cityTile(layout, 0, undefined, ['shop', 'shop'], overlays);
    expect(art.keyOf.get(full)).toBe(key);
    expect(drawTo).toHaveBeenCalledWith(expect.anything(), overlay, 300 - 230, 1180 - 400, 460, 400);
  });

  it('counts a MISSING overlay as not ready and skips one of width 0 when painting', () => {
    const art = new ArtBaker(fakeArtHost());
    expect(art.overlaysReady([{ key: 'x', x: 0, bottom: 0, width: 10, tex: () => ArtBaker.MISSING }])).toBe(false);
    const stool = art.stool();
    const drawTo = vi.spyOn(art, 'drawTo');
    art.cityTile(layout, 1, undefined, ['shop', 'shop'], [{ key: 's', x: 0, bottom: 0, width: 0, tex: () => stool }]);
    expect(drawTo).not.toHaveBeenCalled();
  });

  it('keeps to the street-tile limit before baking a new block', () => {
    const host = fakeArtHost();
    const art = new ArtBaker(host);
    art.cityKeep = 2;
    host.time = 0;
    art.cityTile(layout, 0);
    art.cityTile(layout, 1);
    host.time = 5000;
    art.cityTile(layout, 0, undefined, ['home', 'home']);
    expect([...art.cache.keys()].filter((k) => k.startsWith('city4-'))).toEqual(['city4-1-shopshop-1180-1658', 'city4-0-homehome-1180-1658']);
  });
});

describe('street block painting', () => {
  it('swaps the house heights on odd blocks', () => {
    const houses = (index: number) => rectsOf((a) => a.cityTile(layout, index)).filter(([x, , w]) => (x === 6 || x === 518) && w === 500);
    expect(houses(0).map(([x, , , h]) => [x, h])).toEqual([[6, 830], [518, 1080]]);
    expect(houses(1).map(([x, , , h]) => [x, h])).toEqual([[6, 1080], [518, 830]]);
  });

  it('gives a home no sign band or shutter, and a gate 104 wide centred 70 right of the house centre', () => {
    const lines: number[][] = [];
    vi.spyOn(RoughPainter.prototype, 'line').mockImplementation((points, o = {}) => {
      if (o.stroke === 0x2e2a28 && points[0][0] === points[1][0]) lines.push([points[0][0], points[0][1]]);
    });
    const rects = rectsOf((a) => a.cityTile(layout, 0, undefined, ['home', 'shop']));
    const left = rects.filter(([x, , w]) => x >= 6 && x + w <= 506);
    expect(left.some(([, , , , fill]) => fill === 0xd7d2c8)).toBe(false);
    expect(left.some(([x, y]) => x === 22 && y === 1180 - 330)).toBe(false);
    const door = 6 + 250 + 70;
    const bars = lines.filter(([, y]) => y === 1180 - 262).map(([x]) => x).filter((x) => x < 506);
    expect(bars.length).toBeGreaterThan(10);
    expect(bars.filter((x) => Math.abs(x - door) < 52)).toEqual([]);
    const frame = lines.filter(([, y]) => y === 1180 - 266).map(([x]) => x);
    expect(frame).toEqual([door - 52, door + 52]);
  });

  it('tiles the skyline with its seeded buildings 18 apart, never past the right edge', () => {
    const buildings = (n: number) => rectsOf((a) => a.skyline(n)).filter(([, , w, h]) => !(w === 12 && h === 16));
    expect(buildings(0)[0]).toEqual([0, 438, 131, 262, 0xc9d3dc]);
    let cut = false;
    for (let n = 0; n < 12; n++) {
      const row = buildings(n);
      row.slice(1).forEach(([x], i) => expect(x).toBe(row[i][0] + row[i][2] + 18));
      const [x, , w] = row.at(-1)!;
      expect(x + w).toBeLessThanOrEqual(1024);
      if (x + w === 1024) cut = true;
    }
    expect(cut).toBe(true);
  });
});

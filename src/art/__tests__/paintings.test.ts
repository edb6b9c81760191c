// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ArtBaker } from '../ArtBaker';
import { RoughPainter } from '../RoughPainter';
import { paintTorso } from '../people';
import { paintAnimal } from '../vehicles';
import { fakeArtHost } from './fakeArtHost';
import { recordingCanvas, type DrawCall } from './recordingCanvas';

const layout = { height: 2078, sidewalkTop: 1180, curbY: 1658, laneSplit: 1896, crossWidth: 936 };
const stall = { id: 'pho', awning: 0xe0473c, body: 0xf3d27a };
const dish = { id: 'comtron.bo', vessel: 'bowl' as const, base: 0xf6ecd8, toppings: ['bo', 'rau', 'trung'] };

/** Everything the baker drew for one request, on every canvas it used. */
function drawnBy(ask: (art: ArtBaker) => unknown): DrawCall[][] {
  const host = fakeArtHost();
  ask(new ArtBaker(host));
  return host.canvases.map((canvas) => canvas.calls);
}

/** What a paint function draws with a painter of a fixed seed. */
function painted(paint: (p: RoughPainter) => void): DrawCall[] {
  const canvas = recordingCanvas(100, 100);
  paint(new RoughPainter(canvas.ctx!, 1234));
  return canvas.calls;
}

afterEach(() => vi.restoreAllMocks());

const texts = (calls: DrawCall[]) => calls.filter(([name]) => name === 'fillText').map(([, text, x, y]) => [text, x, y]);

describe('paintings', () => {
  it.each<[string, (art: ArtBaker) => unknown]>([
    ['a street block', (a) => a.cityTile(layout, 1, undefined, ['home', 'mixed'])],
    ['a landmark block', (a) => a.cityTile(layout, 0, 'construction')],
    ['the crossroad', (a) => a.crossroad(layout)],
    ['a skyline', (a) => a.skyline(2)],
    ['a stall stage', (a) => a.stallStage(stall, 'shop', 'all', -1)],
    ['a lottery tower', (a) => a.lottery('tower')],
    ['a shop wall', (a) => a.shopInterior('barber')],
    ['a head', (a) => a.head('nonla', 0, 'angry', true)],
    ['a torso', (a) => a.torso(0xe3c35a, 'csgt')],
    ['a motorbike', (a) => a.motorbike(0x3f7fb5, 'sh')],
    ['an animal', (a) => a.animal('dog', 0xc98a4b, 'poodle')],
    ['a dish', (a) => a.dish(dish)],
  ])('draws %s with the same calls each time its key is baked', (_name, ask) => {
    const first = drawnBy(ask);
    expect(first.flat().length).toBeGreaterThan(20);
    expect(drawnBy(ask)).toEqual(first);
  });

  it('draws a rat and a mouse alike, and a dog of breed muc as a plain dog', () => {
    expect(painted((p) => paintAnimal(p, 'mouse', 5, ''))).toEqual(painted((p) => paintAnimal(p, 'rat', 5, '')));
    expect(painted((p) => paintAnimal(p, 'dog', 5, 'muc'))).toEqual(painted((p) => paintAnimal(p, 'dog', 5, '')));
    expect(painted((p) => paintAnimal(p, 'dog', 5, 'corgi'))).not.toEqual(painted((p) => paintAnimal(p, 'dog', 5, '')));
  });

  it('draws a motorbike of an unknown model as a wave, under the wave key', () => {
    const art = new ArtBaker(fakeArtHost());
    expect(art.motorbike(7, 'rocket')).toBe(art.motorbike(7));
    expect(art.cache.has('bike2-wave-7')).toBe(true);
  });

  it('writes the noodle sign left to right on its board, mirrored or not', () => {
    const [plain] = drawnBy((a) => a.noodleCart());
    const [mirrored] = drawnBy((a) => a.noodleCart(true));
    expect(texts(plain)).toEqual([['HỦ TIẾU GÕ', 145, 40]]);
    expect(texts(mirrored)).toEqual([['HỦ TIẾU GÕ', 175, 40]]);
  });

  it('prints "CSGT" on a traffic police torso and nothing on a police one; unknown tops draw as tees', () => {
    expect(texts(painted((p) => paintTorso(p, 5, 'csgt', 0)))).toEqual([['CSGT', 24, 36]]);
    expect(texts(painted((p) => paintTorso(p, 5, 'police', 0)))).toEqual([]);
    expect(painted((p) => paintTorso(p, 5, 'kimono', 0))).toEqual(painted((p) => paintTorso(p, 5, 'tee', 0)));
  });

  it('keys a laughing face with open eyes and an open mouth even when asked closed and silent', () => {
    const art = new ArtBaker(fakeArtHost());
    art.headFace('laugh', false, 'closed');
    expect(art.cache.has('hface-laugh-1-0-0-0-')).toBe(true);
  });

  it('draws the lottery cabinet whole whatever part is asked, under the part key', () => {
    const art = new ArtBaker(fakeArtHost());
    art.lottery('cabinet', 'front');
    expect(art.cache.has('lottery-cabinet-front')).toBe(true);
    const fills = (calls: DrawCall[]) => new Set(calls.filter(([n]) => n === 'fillStyle=').map(([, v]) => v));
    expect(fills(drawnBy((a) => a.lottery('cabinet', 'front'))[0])).toEqual(fills(drawnBy((a) => a.lottery('cabinet'))[0]));
  });

  it.each<[string, (art: ArtBaker) => unknown, number]>([
    ['a shop without a door', (a) => a.stallStage(stall, 'shop', 'front'), 300],
    ['a shop with a door', (a) => a.stallStage(stall, 'shop', 'front', 1), 250],
    ['a building', (a) => a.stallStage(stall, 'building', 'front'), 402],
  ])('gives %s a counter %i wide', (_name, ask, width) => {
    const rects: number[][] = [];
    vi.spyOn(RoughPainter.prototype, 'rect').mockImplementation((x, y, w, h) => void rects.push([x, y, w, h]));
    ask(new ArtBaker(fakeArtHost()));
    expect(rects.filter(([, , , h]) => h === 120).map(([, , w]) => w)).toEqual([width]);
  });

  it('lays the counter over the back in a whole stage, so it shows in front of the shop', () => {
    const fills: Array<number | undefined> = [];
    vi.spyOn(RoughPainter.prototype, 'rect').mockImplementation((_x, _y, _w, _h, o = {}) => void fills.push(o.fill));
    new ArtBaker(fakeArtHost()).stallStage(stall, 'shop', 'all', -1);
    expect(fills.lastIndexOf(0xf1e3c6)).toBeLessThan(fills.lastIndexOf(stall.body));
  });
});

// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import type { Texture } from 'pixi.js';
import { ArtBaker } from '../../../art';
import { fakeArtHost } from '../../../art/__tests__';
import { actProps, dessertColours } from '../actProps';

const art = () => new ArtBaker(fakeArtHost());

/** Every maker with the key and canvas size it bakes under. */
const table: Array<[string, (a: ArtBaker) => Texture, string, number, number]> = [
  ['rag', (a) => actProps.rag(a), 'rag-15921386', 44, 34],
  ['ladle', actProps.ladle, 'ladle', 36, 96],
  ['spoon', actProps.spoon, 'spoon', 20, 70],
  ['mallet', actProps.mallet, 'mallet', 60, 70],
  ['jug', (a) => actProps.jug(a), 'jug-16513004', 64, 54],
  ['cup', (a) => actProps.cup(a, [1, 2]), 'cup-1-2-true', 34, 46],
  ['lid', actProps.lid, 'pot-lid', 76, 48],
  ['fan', actProps.fan, 'hand-fan', 60, 70],
  ['knife', actProps.knife, 'knife', 70, 30],
  ['paddle', actProps.paddle, 'paddle', 30, 96],
  ['sticks', actProps.sticks, 'chopsticks', 24, 90],
  ['tongs', actProps.tongs, 'tongs', 24, 84],
  ['scissors', actProps.scissors, 'scissors', 30, 56],
  ['jar', (a) => actProps.jar(a, 5), 'jar-5', 34, 38],
  ['sauce', (a) => actProps.sauce(a), 'sauce-14242893', 26, 62],
  ['shaker', (a) => actProps.shaker(a), 'shaker-15851976', 26, 40],
  ['ice', actProps.ice, 'ice-block', 34, 30],
  ['straws', actProps.straws, 'straws', 30, 60],
  ['bag', actProps.bag, 'nilon-bag', 40, 50],
  ['box', (a) => actProps.box(a, true), 'foam-box-true', 64, 46],
  ['bottle', actProps.bottle, 'water-bottle', 22, 56],
  ['coffee', actProps.coffee, 'iced-coffee', 28, 50],
  ['leafPack', actProps.leafPack, 'leaf-pack', 46, 34],
  ['leaf', actProps.leaf, 'banana-leaf', 70, 30],
  ['xoiBall', (a) => actProps.xoiBall(a), 'xoi-ball-16051414', 30, 26],
  ['chaLua', actProps.chaLua, 'cha-lua', 44, 36],
  ['egg', actProps.egg, 'egg', 22, 26],
  ['bowl', actProps.bowl, 'rice-bowl', 70, 50],
  ['banhmi', actProps.banhmi, 'banh-mi', 64, 28],
  ['sheet', actProps.sheet, 'result-sheet', 52, 66],
  ['book', actProps.book, 'note-book', 56, 40],
  ['calculator', actProps.calculator, 'calculator', 32, 44],
  ['chalk', actProps.chalk, 'chalk', 12, 30],
  ['comb', actProps.comb, 'comb', 44, 20],
  ['mirror', actProps.mirror, 'hand-mirror', 32, 56],
  ['incense', actProps.incense, 'incense', 24, 80],
  ['newspaper', actProps.newspaper, 'newspaper', 64, 48],
  ['radio', actProps.radio, 'radio', 60, 48],
  ['swatter', actProps.swatter, 'swatter', 44, 96],
  ['brolly', (a) => actProps.brolly(a, 0x3f7fb5), 'brolly-4161461', 110, 200],
];

describe('actProps', () => {
  it('has the forty makers', () => {
    expect(Object.keys(actProps).sort()).toEqual(table.map(([name]) => name).sort());
  });

  it.each(table)('%s paints under its act- key and size', (_name, make, key, w, h) => {
    const baker = art();
    const texture = make(baker);
    expect(baker.cache.get(`act-${key}`)).toBe(texture);
    expect(baker.isPending(texture)).toBe(false);
    expect([texture.width, texture.height]).toEqual([w, h]);
  });

  it('bakes one cup per colour list and ice flag, in order', () => {
    const baker = art();
    expect(actProps.cup(baker, [1, 2, 3])).toBe(actProps.cup(baker, [1, 2, 3], true));
    expect(actProps.cup(baker, [3, 2, 1])).not.toBe(actProps.cup(baker, [1, 2, 3]));
  });

  it('gives each dessert layer a colour of its own, so the layers of a cup read apart', () => {
    const colours = Object.values(dessertColours);
    expect(new Set(colours).size).toBe(colours.length);
    for (const colour of colours) expect(Number.isInteger(colour) && colour >= 0 && colour <= 0xffffff).toBe(true);
  });
});

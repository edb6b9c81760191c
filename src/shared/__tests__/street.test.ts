import { describe, expect, it } from 'vitest';
import { atmSpots, bankStopX, busStopX, policeYard } from '../landmarks';
import { houseIndex, houseUse, shopFrontage } from '../houses';
import { segmentHitsBox } from '../segmentHitsBox';
import { slotPrice } from '../slotPrice';
import { copyWorldConfig, defaultWorldConfig } from '../WorldConfig';
import { specialBlocks } from '../streetConstants';

describe('landmarks of the default street', () => {
  it('sits the police yard, bank stop, bus stop and ATMs where the blocks put them', () => {
    expect(policeYard(defaultWorldConfig)).toEqual({ x: 936 + 12288 + 520, y: 1184 + 112 });
    expect(bankStopX(defaultWorldConfig)).toBe(936 + 3072 + 560);
    expect(busStopX(defaultWorldConfig)).toBe(936 + 5120 + 640);
    expect(atmSpots(defaultWorldConfig)).toEqual([936 + 3072 + 380, 936 + 3072 + 520]);
    expect([...specialBlocks]).toEqual([
      [3, 'bank'],
      [6, 'construction'],
      [9, 'mall'],
      [10, 'mallR'],
      [12, 'police'],
    ]);
  });

  it('follows another crossroad width', () => {
    expect(bankStopX({ crossWidth: 0 })).toBe(3632);
  });
});

describe('houses', () => {
  // The expected uses follow fnv1a(key) mod 100: t1-0 23, t2-0 54, t2-1 73, t0-0 8, t0-1 27.
  it.each([
    ['c', 'shop'],
    ['t0-0', 'shop'],
    ['t0-1', 'shop'],
    ['t1-0', 'home'],
    ['t2-0', 'mixed'],
    ['t2-1', 'shop'],
  ])('houseUse(%s) is %s', (key, use) => {
    expect(houseUse(key)).toBe(use);
  });

  it.each([
    ['c', 2],
    ['t0-0', 4],
    ['t0-1', 6],
    ['t3-1', 18],
    ['t13-0', 56],
    ['x', 0],
    ['t3', 0],
    ['t3-1a', 0],
  ])('houseIndex(%s) is %d', (key, number) => {
    expect(houseIndex(key)).toBe(number);
  });

  it.each([
    ['shop', false, { shopX: 124, shopW: 452, homeDoorX: null }],
    ['mixed', false, { shopX: 124, shopW: 300, homeDoorX: 516 }],
    ['home', false, { shopX: 124, shopW: 0, homeDoorX: 420 }],
    ['home', true, { shopX: 124, shopW: 270, homeDoorX: null }],
  ] as const)('shopFrontage of a 500 px %s lot (corner %s)', (use, corner, frontage) => {
    expect(shopFrontage(100, 500, use, corner)).toEqual(frontage);
  });

  it('rounds the corner shop width halves up', () => {
    expect(shopFrontage(424, 506, 'shop', true).shopW).toBe(273); // 0.54 × 506 = 273.24
    expect(shopFrontage(0, 525, 'shop', true).shopW).toBe(284); // 283.5
  });
});

describe('segmentHitsBox', () => {
  const box = { x0: 0, x1: 100, y0: 0, y1: 100 };
  it.each([
    ['crossing the box', -50, 50, 150, 50, true],
    ['passing beside it', -50, 150, 150, 150, false],
    ['running along its edge', -50, 0, 150, 0, false],
    ['starting inside, its later points still inside', 50, 50, 50, 200, true],
    ['starting inside, leaving by a short step', 99, 50, 101, 50, false],
    ['ending inside', 50, 200, 50, 50, true],
    ['of zero length inside', 50, 50, 50, 50, true],
  ])('%s', (_name, x0, y0, x1, y1, hit) => {
    expect(segmentHitsBox(x0, y0, x1, y1, box)).toBe(hit);
  });
});

describe('slotPrice', () => {
  it('grows by 1.8 per slot, rounded', () => {
    expect([0, 1, 2, 3, 4].map(slotPrice)).toEqual([120, 216, 389, 700, 1260]);
  });
});

describe('defaultWorldConfig', () => {
  it('cannot be changed, and a copy owns its nested lists', () => {
    expect(Object.isFrozen(defaultWorldConfig.houseLots[0])).toBe(true);
    const copy = copyWorldConfig();
    copy.houseLots[0].x = 99;
    copy.zebra[0] = 1;
    expect(defaultWorldConfig.houseLots[0].x).toBe(6);
    expect(defaultWorldConfig.zebra).toEqual([468, 638]);
    expect(copy.dayLength).toBe(382);
  });
});

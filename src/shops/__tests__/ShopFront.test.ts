// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { gearKey, neighbourGear } from '..';
import type { ShopFrame } from '../shopFrame';
import { atHour, frontOf, shopHouse, shopWorld } from './frontFixture';

const frames: ShopFrame[] = [];
vi.mock('../scene/shopSceneKinds', () => ({
  createShopScene: () => ({
    update: (frame: ShopFrame) => {
      frames.push(frame);
      return false;
    },
    destroy: () => {},
  }),
}));

function gearOf(key: string, n: number) {
  return Array.from({ length: n }, (_, i) => neighbourGear.get(gearKey(key, i)));
}

describe('a shop front', () => {
  it('rolls its shutter up over four seconds as the shop opens, the scene going live only above 0.98', () => {
    const sim = shopWorld();
    const house = shopHouse(sim, 'stationery');
    const [opening] = sim.shopWindows(house)[0];
    atHour(sim, opening - 0.05);
    const { front, run } = frontOf(sim, house);
    run(1 / 60);
    expect(front.open).toBe(0);
    expect(front.closedSign.visible).toBe(true);

    atHour(sim, opening + 0.01);
    frames.length = 0;
    let upAt = -1;
    let secs = 0;
    const pullerShown: boolean[] = [];
    run(5, () => {
      secs += 1 / 60;
      pullerShown.push(front.puller.rig.visible);
      if (upAt < 0 && front.open >= 0.999) upAt = secs;
    });
    expect(upAt).toBeGreaterThan(3.9);
    expect(upAt).toBeLessThan(4.1);
    expect(pullerShown.slice(10, 200).every(Boolean)).toBe(true);
    expect(front.closedSign.visible).toBe(false);
    const firstLive = frames.findIndex((f) => f.live);
    expect(firstLive / 60).toBeGreaterThan(3.9);
    expect(frames.slice(firstLive).every((f) => f.live)).toBe(true);
  });

  it('seen first while open shows the shutter up and its goods already out', () => {
    const sim = shopWorld();
    const house = shopHouse(sim, 'grocery');
    atHour(sim, 10);
    const { front, run } = frontOf(sim, house);
    run(1 / 60);
    expect(front.open).toBe(1);
    const items = sim.gearOf(house).length;
    expect(items).toBeGreaterThan(0);
    expect(gearOf(house.key, items).map((g) => [g?.shown, g?.carry ?? null])).toEqual(
      Array.from({ length: items }, () => [true, null]),
    );
  });

  it('darkens to 55 % within 0.4 s of a power cut and hangs the card', () => {
    const sim = shopWorld();
    const house = shopHouse(sim, 'stationery');
    atHour(sim, 10);
    const { front, run } = frontOf(sim, house);
    run(1);
    sim.powerJob = { outage: { x0: house.door - 10, x1: house.door + 10 } } as typeof sim.powerJob;
    run(0.1);
    expect(front.blackoutSign.visible).toBe(false);
    run(0.3);
    expect(front.blackout.alpha).toBeCloseTo(0.55, 5);
    expect(front.blackoutSign.visible).toBe(true);
    expect(front.act.kind).toBe('fan');
    sim.powerJob = null;
    run(0.4);
    expect(front.blackout.alpha).toBe(0);
  });

  it('keeps its shutter up after closing until the puller has carried every item in', () => {
    const sim = shopWorld();
    const house = shopHouse(sim, 'grocery');
    atHour(sim, 10);
    const { front, run } = frontOf(sim, house);
    run(1 / 60);
    const items = sim.gearOf(house).length;
    const windows = sim.shopWindows(house);
    atHour(sim, windows[windows.length - 1][1] + 0.05);
    expect(sim.shopOpen(house)).toBe(false);
    const carried = new Set<number>();
    let downWithGear = false;
    run(30, () => {
      const gear = gearOf(house.key, items);
      gear.forEach((g, i) => g?.carry && carried.add(i));
      if (front.open < 0.999 && gear.some((g) => g?.shown || g?.carry)) downWithGear = true;
    });
    expect(downWithGear).toBe(false);
    expect([...carried].sort()).toEqual(Array.from({ length: items }, (_, i) => i));
    expect(gearOf(house.key, items).every((g) => g?.shown === false)).toBe(true);
    expect(front.open).toBe(0);
  });

  it('lets a seized item vanish without carrying it', () => {
    const sim = shopWorld();
    const house = shopHouse(sim, 'grocery');
    atHour(sim, 10);
    const { front, run } = frontOf(sim, house);
    run(1);
    sim.gearState(house.key).taken = 1;
    run(1 / 60);
    const gear = gearOf(house.key, sim.gearOf(house).length);
    expect(gear[0]).toEqual({ shown: false, carry: null });
    expect(gear.slice(1).every((g) => g?.shown)).toBe(true);
    expect(front.puller.gear.job).toBeNull();
  });

  it('padlocks the span behind a player stall only', () => {
    const sim = shopWorld();
    const house = shopHouse(sim, 'stationery');
    atHour(sim, 10);
    const { front, run } = frontOf(sim, house);
    run(1 / 60);
    expect(front.lockedShutter.visible).toBe(false);
    front.refresh({ ...house, locked: [house.shopX, house.shopX + 80] });
    run(1 / 60);
    expect(front.lockedShutter.visible).toBe(true);
    expect(front.lockedShutter.getLocalBounds().width).toBeLessThanOrEqual(82);
  });
});

// @vitest-environment happy-dom
import type { Graphics } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../world';
import { recordCanvases } from '../../../figures/__tests__';
import { CityWindowsLife } from '../CityWindowsLife';
import { treeSway } from '../windows/BlockProps';
import { FrostGuest } from '../windows/FrostGuest';
import { visibleWindows } from '../windows/visibleWindows';
import type { GuestContext } from '../windows/WindowGuest';
import { ambientLayers, ambientWorld, atHour, building, countDraws, sequence, testArt, VIEW_LEFT, VIEW_RIGHT } from './ambientWorld';

recordCanvases();

const FRAME = 1 / 20;

function ambient(sim: Sim) {
  const layers = ambientLayers();
  const life = new CityWindowsLife(testArt(), sim, layers.back, layers.depth, layers.overlay, layers.sky);
  const run = (seconds: number, each?: () => void, left = VIEW_LEFT, right = VIEW_RIGHT) => {
    for (let t = 0; t < seconds; t += FRAME) {
      life.update(FRAME, left, right);
      each?.();
    }
  };
  return { life, layers, run };
}

/** The colour of a graphic's first fill. */
function firstFill(g: Graphics): number {
  const fill = g.context.instructions.find((i) => i.action === 'fill');
  return (fill?.data.style as { color: number } | undefined)?.color ?? -1;
}

describe('visibleWindows', () => {
  it('halves every window of the houses whose centre is 80 px inside the view', () => {
    const sim = ambientWorld(10);
    const halves = visibleWindows(sim, 1960, 2466 + 40);
    // Only t1-0 (centre 2216), as tall as the block's other lot: three floors, the middle one with two windows.
    expect(halves.map((h) => h.sill)).toEqual([750, 750, 526, 526, 526, 526, 250, 250]);
    expect(halves[0]).toEqual({ x: 1966 + 60 + 60, sill: 750, w: 120 });
    expect(visibleWindows(sim, 2216 - 100, 2216 + 79)).toEqual([]);
  });

  it('skips a house that one of the player’s buildings has grown over', () => {
    const sim = ambientWorld(10);
    building(sim, 2);
    expect(visibleWindows(sim, 1960, 2506)).toEqual([]);
  });
});

describe('window vignettes', () => {
  it.each([
    ['before 19:18', 19.25, false, 0],
    ['at 19:18', 19.3, false, 1],
    ['in the demo world', 20, true, 0],
  ])('a night act %s: %d', (_when, hour, demo, count) => {
    const sim = ambientWorld(hour);
    sim.demo = demo;
    const { life, run } = ambient(sim);
    life.guestTimer = 1e9;
    life.nightTimer = 0.01;
    run(0.5);
    expect(life.guests.filter((g) => ['night', 'caught', 'frost'].includes(g.act))).toHaveLength(count);
  });

  it('brings a complaint from a window away from the noisy one', () => {
    const sim = ambientWorld(20);
    const { life, run } = ambient(sim);
    life.guestTimer = 1e9;
    life.nightTimer = 1e9;
    const couple = life.spawnGuest(VIEW_LEFT, VIEW_RIGHT, { act: 'night' })!;
    run(3.2);
    const complaint = life.guests.find((g) => g.act === 'complain')!;
    expect(complaint).toBeDefined();
    expect(Math.abs(complaint.x - couple.x) >= 150 || Math.abs(complaint.sill - couple.sill) >= 30).toBe(true);
    expect(complaint.total).toBe(5);
  });

  it('spawns nothing without a free window in view, and the timer starts again', () => {
    const sim = ambientWorld(10);
    const bank = 936 + 3 * 1024;
    const { life, run } = ambient(sim);
    life.guestTimer = 0.01;
    run(0.1, undefined, bank, bank + 1024);
    expect(life.guests).toHaveLength(0);
    expect(life.guestTimer).toBeGreaterThan(3);
  });

  it('keeps a frost window dark once its lights are out, until it ends', () => {
    const sim = ambientWorld(21);
    const layers = ambientLayers();
    const ctx: GuestContext = { art: testArt(), back: layers.back, overlay: layers.overlay, rand: sequence(0.05), toss: () => {} };
    const guest = new FrostGuest(ctx, { x: 2100, sill: 750, w: 120 }, ['chị Lan', 'anh Tư']);
    expect(guest.variant).toBe(0);
    const dark: boolean[] = [];
    for (let t = 0; !guest.finished; t += FRAME) {
      guest.update(FRAME, t);
      if (guest.life > 6.05) dark.push(firstFill(guest.room) === 0x1b1f33 && !guest.him.visible && !guest.her.visible);
    }
    expect(dark.length).toBeGreaterThan(100);
    expect(dark.every(Boolean)).toBe(true);
  });
});

describe('the street props', () => {
  it('sway the trees faster and wider in the rain', () => {
    const sway = (rain: number) => {
      let widest = 0;
      let crossings = 0;
      let last = treeSway(0, 1.7, rain);
      for (let t = 0.01; t < 60; t += 0.01) {
        const s = treeSway(t, 1.7, rain);
        widest = Math.max(widest, Math.abs(s));
        if (Math.sign(s) !== Math.sign(last)) crossings++;
        last = s;
      }
      return { widest, crossings };
    };
    const [dry, wet] = [sway(0), sway(1)];
    expect(wet.widest).toBeGreaterThan(3 * dry.widest);
    expect(wet.crossings).toBeGreaterThan(2 * dry.crossings);
  });

  it('furnish each block once and show only those near the view', () => {
    const sim = ambientWorld(10);
    const { life, run } = ambient(sim);
    run(0.1);
    const blocks = [...life.blocks.tileItems.keys()].sort((a, b) => a - b);
    expect(blocks).toEqual([-1, 0, 1, 2, 3, 4]);
    run(0.1, undefined, 8000, 9000);
    expect(life.blocks.tileItems.get(1)![0].visible).toBe(false);
    expect(life.blocks.tileItems.get(7)![0].visible).toBe(true);
  });
});

describe('birds', () => {
  it('cross the sky in flocks of three to six and are gone past the far edge', () => {
    const sim = ambientWorld(10);
    const { life, run } = ambient(sim);
    run(4.1);
    expect(life.birds.flocks).toHaveLength(1);
    const { birds } = life.birds.flocks[0];
    expect(birds.length).toBeGreaterThanOrEqual(3);
    expect(birds.length).toBeLessThanOrEqual(6);
    life.birds.birdTimer = 1e9;
    run(20);
    expect(life.birds.flocks).toHaveLength(0);
  });
});

describe('the ambient views and the world’s chance', () => {
  function day(sim: Sim, run: (seconds: number) => void) {
    for (const [hour, rain] of [[7, 0], [12, 0], [17, 0.8], [20, 0], [21.5, 0]] as const) {
      atHour(sim, hour);
      sim.weather.rain = rain;
      run(150);
    }
  }

  it('draw nothing from the world’s random generator', () => {
    const sim = ambientWorld(7);
    building(sim, 4);
    // The street's own air-conditioner operations may draw; here they do nothing, so any draw is the views'.
    Object.assign(sim, { acPickVictim: () => null, acCrash: () => {}, nearbySay: () => {} });
    const draws = countDraws(sim);
    const { life, run } = ambient(sim);
    life.balcony.acTimer = 1;
    day(sim, run);
    expect(draws.count).toBe(0);
  });

  it('but the air conditioner’s falls, through the street’s own operations', () => {
    const sim = ambientWorld(7);
    const draws = countDraws(sim);
    let picks = 0;
    Object.assign(sim, {
      acPickVictim: () => {
        picks++;
        sim.rand();
        return null;
      },
    });
    const { life, run } = ambient(sim);
    atHour(sim, 12);
    expect(life.balcony.startAc(VIEW_LEFT, VIEW_RIGHT, true)).toBe(true);
    day(sim, run);
    expect(picks).toBeGreaterThan(0);
    expect(draws.count).toBe(picks);
  });
});

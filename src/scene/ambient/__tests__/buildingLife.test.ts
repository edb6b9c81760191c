// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import type { Sim } from '../../../world';
import { recordCanvases } from '../../../figures/__tests__';
import { BuildingLife } from '../balcony/BuildingLife';
import { balconies } from '../balcony/balconies';
import { laundryFor } from '../balcony/balconyPlan';
import { FallingItem } from '../balcony/FallingItem';
import { ambientLayers, ambientWorld, building, sequence, testArt, VIEW_LEFT, VIEW_RIGHT } from './ambientWorld';

recordCanvases();

const FRAME = 1 / 30;

function life(sim: Sim, rand: () => number = sequence(0.3, 0.7, 0.1, 0.9, 0.5)) {
  const layers = ambientLayers();
  const view = new BuildingLife(testArt(), sim, layers.back, layers.overlay, layers.depth, rand);
  const run = (seconds: number, each?: () => void) => {
    for (let t = 0; t < seconds; t += FRAME) {
      view.update(FRAME, VIEW_LEFT, VIEW_RIGHT);
      each?.();
    }
  };
  return { view, layers, run };
}

/** Every balcony in view washes today and has not hung its laundry out yet. */
function everyoneWashes(sim: Sim, view: BuildingLife): void {
  for (const b of balconies(sim, VIEW_LEFT, VIEW_RIGHT)) Object.assign(view.planOf(b), { wash: true, hung: false, items: [], hangAt: 6, collectAt: 17 });
}

describe('BuildingLife chores', () => {
  it('sends at most two residents out at once to hang the laundry, which ends up on the line', () => {
    const sim = ambientWorld(9.2);
    const { view, run } = life(sim);
    everyoneWashes(sim, view);
    let most = 0;
    run(60, () => (most = Math.max(most, view.actors.length)));
    expect(most).toBe(2);
    const hung = balconies(sim, VIEW_LEFT, VIEW_RIGHT).filter((x) => view.planOf(x).items.length > 0);
    expect(hung.length).toBeGreaterThan(0);
    expect(view.hung.size).toBe(hung.reduce((n, x) => n + view.planOf(x).items.length, 0));
  });

  it('rushes them out to take the laundry in when it rains hard, four at a time, before its hour', () => {
    const sim = ambientWorld(10.5);
    const { view, run } = life(sim);
    for (const b of balconies(sim, VIEW_LEFT, VIEW_RIGHT)) {
      const p = view.planOf(b);
      p.wash = p.hung = true;
      p.items = [{ x: b.left + 40, kind: 'shirt', color: 0xffffff }];
    }
    sim.weather.rain = 0.8;
    let most = 0;
    run(20, () => (most = Math.max(most, view.actors.length)));
    expect(most).toBe(4);
    expect(view.actors.every((a) => a.kind === 'collect' && a.rush)).toBe(true);
  });

  it('hangs nothing out while it rains a little', () => {
    const sim = ambientWorld(9.2);
    sim.weather.rain = 0.1;
    const { view, run } = life(sim);
    everyoneWashes(sim, view);
    run(30);
    expect(view.actors).toHaveLength(0);
  });

  it('does no chores in the title’s demo world', () => {
    const sim = ambientWorld(9.2);
    sim.demo = true;
    const { view, run } = life(sim);
    everyoneWashes(sim, view);
    run(30);
    expect(view.actors).toHaveLength(0);
  });
});

describe('a blown piece of laundry', () => {
  function dropped(onHead: boolean) {
    const sim = ambientWorld(12);
    const layers = ambientLayers();
    const item = new FallingItem('bra', 0xe0473c, 2300, 700, layers, sequence(0.5));
    if (onHead) {
      const p = sim.newPerson('passer', null, { shirt: 0, pants: 0, head: 'hair', accent: 0, top: 'tee' }, 2300, 1470, 1);
      sim.people.push(p);
    }
    const states: string[] = [];
    for (let t = 0; t < 70; t += FRAME) {
      item.update(FRAME, sim);
      if (states[states.length - 1] !== item.state) states.push(item.state);
      // The passer-by walks under the fluttering piece.
      if (onHead && item.state === 'falling') sim.people[0].x = item.x;
    }
    return { item, states };
  }

  it('that hits a head rides on it, then lies at the feet and is gone after a minute', () => {
    const { item, states } = dropped(true);
    expect(states).toEqual(['falling', 'head', 'lying', 'gone']);
    expect(item.hitSomebody).toBe(true);
  });

  it('that misses everybody lies on the pavement for a minute', () => {
    const { item, states } = dropped(false);
    expect(states).toEqual(['falling', 'lying', 'gone']);
    expect(item.hitSomebody).toBe(false);
  });

  it('sends a resident out in a panic, then down to fetch it, keeping the street door open on the way', () => {
    const sim = ambientWorld(12);
    const { view, run } = life(sim);
    const b = balconies(sim, VIEW_LEFT, VIEW_RIGHT).find((x) => x.door > VIEW_LEFT + 60)!;
    const p = view.planOf(b);
    // The plan of hash 0 hangs four pieces; the wind takes the first.
    Object.assign(p, { hash: 0, wash: true, hung: true, collectAt: 20, blowAt: 0 });
    p.items = laundryFor(b, 0);
    const seen = new Set<string>();
    let doorHeld = false;
    run(40, () => {
      for (const a of view.actors) seen.add(a.kind);
      if (view.pickers.length > 0) seen.add('fetcher');
      doorHeld ||= sim.doors.size > 0;
    });
    expect([...seen]).toEqual(expect.arrayContaining(['panic', 'fetcher']));
    expect(p.items).toHaveLength(3);
    expect(doorHeld).toBe(true);
    expect(view.falling).toHaveLength(0);
    expect(view.pickers).toHaveLength(0);
  });
});

describe('the air-conditioner job', () => {
  it.each([
    ['in the rain', 12, 0.4, false],
    ['at night', 20.5, 0, false],
    ['in the demo world', 12, 0, true],
  ])('never starts %s', (_when, hour, rain, demo) => {
    const sim = ambientWorld(hour);
    sim.weather.rain = rain;
    sim.demo = demo;
    const { view, run } = life(sim, sequence(0.01));
    run(400);
    expect(view.ac).toBeNull();
  });

  it('falls, is carried in, re-mounted, and ends once its balcony leaves the view', () => {
    const sim = ambientWorld(12);
    const { view } = life(sim, sequence(0.2, 0.6));
    expect(view.startAc(VIEW_LEFT, VIEW_RIGHT, true)).toBe(true);
    expect(view.startAc(VIEW_LEFT, VIEW_RIGHT, true)).toBe(false);
    const phases: string[] = [];
    for (let t = 0; t < 60 && view.ac; t += FRAME) {
      view.update(FRAME, VIEW_LEFT, VIEW_RIGHT);
      const phase = view.ac?.phase;
      if (phase && phases[phases.length - 1] !== phase) phases.push(phase);
    }
    expect(phases).toEqual(['rattle', 'fall', 'wreck', 'out', 'bow', 'lift', 'carry', 'inside', 'fix', 'back', 'done']);
    view.update(FRAME, VIEW_LEFT + 20000, VIEW_RIGHT + 20000);
    expect(view.ac).toBeNull();
  });

  it('asks the street for a victim and tells it of the crash', () => {
    const sim = ambientWorld(12);
    const calls: string[] = [];
    const streetEvents = {
      acPickVictim: (x: number, chance: number) => {
        calls.push(`pick ${chance}`);
        return { id: 999, x: x + 40, y: 1470 };
      },
      acCrash: (_x: number, y: number, victim: number | null) => calls.push(`crash ${y} ${victim}`),
      nearbySay: () => calls.push('say'),
    };
    Object.assign(sim, streetEvents);
    const { view } = life(sim, sequence(0.2, 0.6));
    view.startAc(VIEW_LEFT, VIEW_RIGHT, true);
    for (let t = 0; t < 20; t += FRAME) view.update(FRAME, VIEW_LEFT, VIEW_RIGHT);
    expect(calls).toEqual(['pick 0.4', 'crash 1440 999']);
  });
});

describe('a balcony covered by the player’s building', () => {
  it('has no life', () => {
    const sim = ambientWorld(9.2);
    for (const index of [2, 3, 4, 5]) building(sim, index);
    const { view, run } = life(sim);
    const covered = (key: string) => /^t[12]-/.test(key);
    run(30);
    expect(view.actors.filter((a) => covered(a.balcony.key))).toHaveLength(0);
    expect(balconies(sim, VIEW_LEFT, VIEW_RIGHT).filter((b) => covered(b.key))).toHaveLength(0);
  });
});

describe('BuildingLife on call', () => {
  it('hangs a full line on the first balcony in view and lets the wind take a piece, which its resident runs after', () => {
    const sim = ambientWorld(10);
    const { view } = life(sim);
    const [first] = balconies(sim, VIEW_LEFT, VIEW_RIGHT);
    view.planOf(first).items = [];
    view.blowLaundryNow(VIEW_LEFT, VIEW_RIGHT);
    expect(view.planOf(first).items).toHaveLength(6);
    expect(view.falling).toHaveLength(1);
    expect(view.actors.map((a) => [a.balcony.key, a.kind])).toEqual([[first.key, 'panic']]);
  });

  it('brings a couple out at noon, on a balcony in view', () => {
    const sim = ambientWorld(12);
    const { view } = life(sim);
    view.coupleNow(VIEW_LEFT, VIEW_RIGHT);
    expect(view.couples).toHaveLength(1);
    expect(balconies(sim, VIEW_LEFT, VIEW_RIGHT).map((b) => b.key)).toContain(view.couples[0].balcony.key);
  });
});

// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { beforeAll, describe, expect, it } from 'vitest';
import { recordCanvases, testArt } from '../../../figures/__tests__';
import { Sim, type Person } from '../../../world';
import { EntityViews } from '../EntityViews';
import { SceneGuard } from '../SceneGuard';

const LEFT = 2000;
const RIGHT = 3000;
const look = { shirt: 0x3f7fb5, pants: 0, head: 'cap', accent: 0, top: 'tee' };

function street() {
  const sim = new Sim();
  const reported: string[] = [];
  const views = new EntityViews(testArt(), sim, new Container(), new Container(), new SceneGuard((e) => reported.push(e.message)));
  return { sim, views, reported };
}

function walker(sim: Sim, x: number, kind: Person['kind'] = 'passer'): Person {
  const person = sim.newPerson(kind, null, look, x, sim.config.walkY, 1);
  sim.people.push(person);
  return person;
}

describe('EntityViews', () => {
  beforeAll(recordCanvases);

  it('makes at most 16 near and 4 far person views a frame', () => {
    const { sim, views } = street();
    for (let i = 0; i < 30; i++) walker(sim, LEFT + 20 * i);
    for (let i = 0; i < 10; i++) walker(sim, RIGHT + 200 + i);
    views.updatePeople(0, LEFT, RIGHT, new Map());
    expect(views.personViews.size).toBe(20);
    views.updatePeople(0, LEFT, RIGHT, new Map());
    expect(views.personViews.size).toBe(38);
    views.updatePeople(0, LEFT, RIGHT, new Map());
    expect(views.personViews.size).toBe(40);
  });

  it('keeps a view 500 px out of the view and drops it past 1200 px or when the person is gone', () => {
    const { sim, views } = street();
    const person = walker(sim, 2500);
    const other = walker(sim, 2600);
    views.updatePeople(0, LEFT, RIGHT, new Map());
    person.x = RIGHT + 500;
    views.updatePeople(0, LEFT, RIGHT, new Map());
    expect(views.personViews.has(person.id)).toBe(true);
    person.x = RIGHT + 1300;
    sim.people.splice(sim.people.indexOf(other), 1);
    views.updatePeople(0, LEFT, RIGHT, new Map());
    expect(views.personViews.size).toBe(0);
  });

  it('gives animals their own views at once, outside the budget', () => {
    const { sim, views } = street();
    for (let i = 0; i < 20; i++) walker(sim, LEFT + 10 * i);
    const cat = walker(sim, 2990, 'animal');
    views.updatePeople(0, LEFT, RIGHT, new Map());
    expect(views.animalViews.has(cat.id)).toBe(true);
    expect(views.personViews.has(cat.id)).toBe(false);
  });

  it('reports a throwing vehicle view once while the others keep updating', () => {
    const { sim, views, reported } = street();
    for (const x of [2100, 2400, 2700]) sim.vehicles.push(vehicleAt(sim, x));
    views.updateVehicles(0, LEFT, RIGHT);
    const [broken, ...rest] = [...views.vehicleViews.values()];
    broken.update = () => {
      throw new Error('bánh xe');
    };
    const updates: number[] = [];
    for (const view of rest) {
      const update = view.update.bind(view);
      view.update = (v, t) => {
        updates.push(v.id);
        update(v, t);
      };
    }
    for (let i = 0; i < 5; i++) views.updateVehicles(i, LEFT, RIGHT);
    expect(reported).toEqual([`xe#${sim.vehicles[0].id}: bánh xe`]);
    expect(updates).toHaveLength(10);
  });
});

let nextVehicle = 1000;

function vehicleAt(sim: Sim, x: number) {
  return {
    id: nextVehicle++,
    defId: 'xemay',
    x,
    y: sim.config.laneNearY,
    dir: 1 as const,
    riderId: -1,
    exitX: 99999,
    odometer: 0,
    state: 'moving' as const,
    targetX: null,
    speed: 0,
    length: 200,
    blink: false,
    model: 'wave',
    color: 0xd9544d,
  };
}

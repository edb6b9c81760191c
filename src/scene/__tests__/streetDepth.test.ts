// @vitest-environment happy-dom
import { Container } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import { Sim, type Vehicle } from '../../world';
import { recordCanvases, testArt } from '../../figures/__tests__';
import { StreetStuff } from '../props';
import { VehicleView } from '../vehicles';

recordCanvases();

function truckAt(sim: Sim, x: number, y: number): Vehicle {
  return {
    id: 900,
    defId: 'xetai',
    x,
    y,
    dir: -1,
    riderId: 1,
    exitX: 0,
    odometer: 0,
    state: 'parked',
    targetX: null,
    speed: 0,
    length: sim.vehicleLength('xetai'),
    blink: false,
    model: 'truck',
    color: 0x3f7fb5,
  };
}

describe('the street’s depth order', () => {
  it.each([
    ['parked at the kerb', (s: Sim) => s.config.parkY],
    ['on the far lane', (s: Sim) => s.config.laneFarY],
  ])('draws a truck %s in front of the kerb bin it stands by', (_where, laneY) => {
    const sim = new Sim();
    sim.ensureBins();
    const bin = sim.bins[0];
    expect(bin).toBeDefined();
    const depth = new Container({ sortableChildren: true });
    const art = testArt();
    const stuff = new StreetStuff(art, sim, depth);
    stuff.update(0);
    const truck = truckAt(sim, bin.x, laneY(sim));
    const view = new VehicleView(truck, art, depth);
    view.update(truck, 0);
    depth.sortChildren();
    const binSprite = stuff.binViews.get(bin.id)!;
    expect(depth.getChildIndex(view.root)).toBeGreaterThan(depth.getChildIndex(binSprite));
  });
});

// @vitest-environment happy-dom
import { Container, Sprite, type Graphics } from 'pixi.js';
import { describe, expect, it } from 'vitest';
import type { Vehicle } from '../../../world';
import { recordCanvases, testArt } from '../../../figures/__tests__';
import { VehicleView } from '../VehicleView';

recordCanvases();

function vehicle(fields: Partial<Vehicle> = {}): Vehicle {
  return {
    id: 50,
    defId: 'xemay',
    x: 2000,
    y: 1968,
    dir: 1,
    riderId: 1,
    exitX: 0,
    odometer: 0,
    state: 'moving',
    targetX: null,
    speed: 300,
    length: 200,
    blink: false,
    model: 'wave',
    color: 0xe0574a,
    ...fields,
  };
}

function viewOf(fields: Partial<Vehicle> = {}) {
  const v = vehicle(fields);
  const depth = new Container();
  const art = testArt();
  const view = new VehicleView(v, art, depth);
  return { v, view, depth, art };
}

/** The fill colours a Graphics was last drawn with, in order. */
function fills(g: Graphics): number[] {
  return g.context.instructions.filter((i) => i.action === 'fill').map((i) => (i.data as { style: { color: number } }).style.color);
}

describe('VehicleView', () => {
  it.each([
    ['a motorbike', { defId: 'xemay', model: 'sh' }, 34, [-82, 82]],
    ['a bicycle', { defId: 'xedap', model: 'bicycle' }, 36, [-68, 68]],
    ['a bus', { defId: 'xebuyt', model: 'bus' }, 40, [-290, 290]],
    ['a truck', { defId: 'xetai', model: 'truck' }, 34, [-150, 160]],
  ] as const)('turns the wheels of %s by the odometer over the radius', (_name, fields, radius, xs) => {
    const { v, view } = viewOf(fields);
    v.odometer = 300;
    view.update(v, 1);
    expect(view.radius).toBe(radius);
    expect(view.wheels.map((w) => w.x)).toEqual(xs);
    for (const wheel of view.wheels) expect(wheel.rotation).toBeCloseTo(300 / radius);
  });

  it('draws a motorbike of an unknown model as a wave on wave wheels', () => {
    const { view, art } = viewOf({ model: 'vespa' });
    expect(art.keyOf.get(view.body.texture)).toBe(`bike2-wave-${0xe0574a}`);
    expect(view.radius).toBe(30);
    expect(view.wheels.map((w) => w.x)).toEqual([-80, 80]);
  });

  it('puts bicycle wheels behind the frame and other wheels in front of the body', () => {
    const bicycle = viewOf({ defId: 'xedap' }).view;
    expect(bicycle.root.getChildIndex(bicycle.body)).toBeGreaterThan(bicycle.root.getChildIndex(bicycle.wheels[0]));
    const car = viewOf({ defId: 'oto' }).view;
    expect(car.root.getChildIndex(car.body)).toBeLessThan(car.root.getChildIndex(car.wheels[0]));
  });

  it.each([
    [0, true],
    [0.32, true],
    [0.34, false],
    [0.66, false],
    [0.67, true],
  ])('blinks 1.5 times a second: at %d s lit %s', (t, lit) => {
    const { v, view } = viewOf({ defId: 'oto', blink: true });
    view.update(v, t);
    expect(view.blinkers.map((b) => b.visible)).toEqual([lit, lit]);
    expect(view.blinkers.map((b) => [b.x, b.y])).toEqual([[-190, -80], [190, -80]]);
  });

  it('has no blinkers on a bicycle and keeps them dark without a blink', () => {
    expect(viewOf({ defId: 'xedap', blink: true }).view.blinkers).toEqual([]);
    const { v, view } = viewOf({ blink: false });
    view.update(v, 0);
    expect(view.blinkers.map((b) => [b.visible, b.x, b.y])).toEqual([[false, -118, -70], [false, 118, -70]]);
  });

  it.each([
    ['undefined', undefined, 0, [0xff3b30, 0x2a4a8a]],
    ['undefined', undefined, 0.3, [0x7a2a28, 0x2f7bff]],
    ['true', true, 0.5, [0xff3b30, 0x2a4a8a]],
    ['false', false, 0, [0x9a5a58, 0x5a6a8a]],
    ['false', false, 0.3, [0x9a5a58, 0x5a6a8a]],
  ] as const)('a police pickup with siren %s at %d s lights its lamps %s', (_name, siren, t, colours) => {
    const { v, view } = viewOf({ defId: 'xecanhsat', model: 'truck', siren });
    view.update(v, t);
    expect(fills(view.siren!)).toEqual(colours);
  });

  it('letters the pickup "CẢNH SÁT" so it never reads mirrored, and leaves the lamps alone between flashes', () => {
    const { v, view } = viewOf({ defId: 'xecanhsat', model: 'truck', dir: -1 });
    view.update(v, 0);
    const drawn = view.siren!.context.instructions;
    view.update(v, 0.1);
    expect(view.siren!.context.instructions).toBe(drawn);
    expect(view.label!.text).toBe('CẢNH SÁT');
    expect(view.label!.scale.x * view.root.scale.x).toBeGreaterThan(0);
    expect([view.label!.x, view.label!.y]).toEqual([-102, -106]);
  });

  it('loads folding tables in rows of three, a fourth starting a row 34 px higher', () => {
    const { v, view } = viewOf({ defId: 'xecanhsat', model: 'truck', cargo: 3 });
    view.update(v, 0);
    expect(view.load!.children.map((c) => [c.x, c.y])).toEqual([[-190, -104], [-126, -104], [-62, -104]]);
    v.cargo = 4;
    view.update(v, 0.1);
    expect(view.load!.children.map((c) => [c.x, c.y])[3]).toEqual([-190, -138]);
    v.cargo = 0;
    view.update(v, 0.2);
    expect(view.load!.children).toHaveLength(0);
  });

  it('gives the tow truck its crane and its bed of bikes in a rising row behind the truck', () => {
    const { v, view } = viewOf({ defId: 'xetai', model: 'tow', color: 0xf2b635 });
    expect(view.root.children.length).toBe(1 + 1 + 2 + 2);
    v.bed = [
      { defId: 'xemay', model: 'sh', color: 0x3c3a38 },
      { defId: 'xedap', model: 'bicycle', color: 0x3aa17e },
      { defId: 'nothing', model: 'dream', color: 0x8a3a30 },
    ];
    view.update(v, 0);
    const bed = view.bed!;
    expect(view.root.getChildIndex(bed)).toBe(0);
    expect(bed.visible).toBe(true);
    expect(bed.children.map((c) => [c.x, c.y, c.scale.x])).toEqual([[-166, -98, 0.5], [-108, -102, 0.5], [-50, -106, 0.5]]);
    const bodies = bed.children.map((c) => (c as Container).children.find((s) => (s as Sprite).texture.width > 200) as Sprite);
    expect(bodies.map((b) => b.texture.width)).toEqual([280, 240, 280]);
    v.bed = [];
    view.update(v, 0.1);
    expect(bed.visible).toBe(false);
  });

  it('flattens a fallen motorbike to 62% height and keeps its tilt', () => {
    const { v, view } = viewOf({ fallen: true, tilt: 0.4, dir: -1 });
    view.update(v, 0);
    expect(view.root.scale.x).toBeCloseTo(-0.75);
    expect(view.root.scale.y).toBeCloseTo(0.75 * 0.62);
    expect(view.root.rotation).toBeCloseTo(0.4);
    expect(view.root.zIndex).toBe(1968);
  });

  it('shakes the body of a running engine, never a bicycle or a parked vehicle', () => {
    const t = 0.03;
    const moving = viewOf();
    moving.view.update(moving.v, t);
    expect(moving.view.body.y).toBeCloseTo(0.8 * Math.sin(40 * t));
    const bicycle = viewOf({ defId: 'xedap' });
    bicycle.view.update(bicycle.v, t);
    expect(bicycle.view.body.y).toBe(0);
    const parked = viewOf({ state: 'parked' });
    parked.view.update(parked.v, t);
    expect(parked.view.body.y).toBe(0);
  });

  it('joins the depth layer and leaves it when destroyed', () => {
    const { view, depth } = viewOf();
    expect(depth.children).toContain(view.root);
    view.destroy();
    expect(depth.children).toHaveLength(0);
  });
});

// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import type { Person, Vehicle } from '../../../world';
import { figureWorld, layers, personAt, recordCanvases, testArt, testRig } from '../../__tests__';
import { patienceColour } from '../OrderTag';
import { PersonView } from '../PersonView';
import { HIP_HEIGHT, bodyScale, motorbikeSaddle } from '../riderPlaces';

recordCanvases();

function drawn(fields: Partial<Person>, rain = 0, vehicle?: Vehicle) {
  const { frame } = testRig();
  const sim = figureWorld();
  sim.weather.rain = rain;
  const person = personAt(sim, 1500, fields);
  const { depth, overlay } = layers();
  const view = new PersonView(person, testArt(), depth, overlay);
  frame();
  view.update(person, vehicle, sim, 1);
  return { view, person, sim };
}

function motorbike(x: number, fields: Partial<Vehicle> = {}): Vehicle {
  return { id: 90, defId: 'xemay', x, y: 1500, dir: 1, riderId: 1, exitX: 0, odometer: 0, state: 'moving', targetX: null, speed: 0, length: 200, blink: false, model: 'wave', color: 0xe0574a, ...fields };
}

describe('PersonView', () => {
  it.each([
    ['a walker', { state: 'walking' }, true],
    ['a kid', { state: 'walking', body: 'kid' }, false],
    ['a sheltering walker', { state: 'walking', react: { kind: 'shelter', t: 3, t0: 5, stay: true } }, false],
    ['a seated person', { state: 'walking', seated: true }, false],
  ] as const)('in the rain %s holds an umbrella: %s', (_name, fields, shown) => {
    const { view } = drawn(fields as Partial<Person>, 0.8);
    expect(view.gear.umbrella.visible).toBe(shown);
  });

  it('seats a kid pillion with its smaller hips on the saddle, holding the rider', () => {
    const bike = motorbike(2000);
    const { view } = drawn({ state: 'riding', mounted: true, mountT: 1, pillion: true, body: 'kid', vehicleId: 90, id: 7 }, 0, { ...bike, pillion: 7, riderId: 3 });
    const seat = motorbikeSaddle('wave').seat;
    expect(view.rig.x).toBeCloseTo(2000 + (seat.x - 36) * 0.75);
    expect(view.rig.y).toBeCloseTo(1500 + (seat.y + 2) * 0.75 + HIP_HEIGHT * bodyScale('kid'));
    expect(view.rig.armFront.rotation).toBeLessThan(-0.3);
  });

  it('draws a car driver behind the car with the legs hidden', () => {
    const car = { ...motorbike(2000), defId: 'oto', model: '' };
    const { view } = drawn({ state: 'riding', mounted: true, mountT: 1, vehicleId: 90 }, 0, car);
    expect(view.rig.zIndex).toBe(1499);
    expect(view.rig.legFront.visible).toBe(false);
  });

  it('shows the order tag and its patience bar while waiting', () => {
    const { view } = drawn({ state: 'ordered', dishId: null, patience: 8, patienceMax: 40 });
    expect(view.tag.visible).toBe(true);
    expect(view.tag.barFill.width).toBeCloseTo(20);
    expect(view.tag.barFill.tint).toBe(0xd9544d);
  });

  it.each([
    [0.51, 0x7cb342],
    [0.5, 0xe8a33d],
    [0.23, 0xe8a33d],
    [0.22, 0xd9544d],
    [-0.5, 0xd9544d],
  ])('a patience of %d is coloured %s', (ratio, colour) => {
    expect(patienceColour(ratio)).toBe(colour);
  });

  it('falls silent near a staged visit unless the line is the visit\'s own', () => {
    const { view, person, sim } = drawn({ state: 'walking', say: 'Chào anh', sayKey: 'buyer.hello' });
    sim.hushed = () => true;
    view.update(person, undefined, sim, 1.1);
    expect(view.sayTag.visible).toBe(false);
    person.sayKey = 'angel.hello';
    view.update(person, undefined, sim, 1.2);
    expect(view.sayTag.visible).toBe(true);
  });
});

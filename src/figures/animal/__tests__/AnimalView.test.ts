// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { figureWorld, layers, personAt, recordCanvases, testArt } from '../../__tests__';
import { AnimalView, LEG_CACHE_LIMIT, cachedDrawing, legCache, legGeometry } from '../AnimalView';

recordCanvases();

function animalView(species: 'dog' | 'cat' | 'rat', fields = {}) {
  const sim = figureWorld();
  const animal = personAt(sim, 800, { kind: 'animal', species, ...fields });
  const { depth, overlay } = layers();
  return { sim, animal, view: new AnimalView(animal, testArt(), depth, overlay) };
}

describe('AnimalView', () => {
  it.each([
    ['corgi', 10, -20, 0.52],
    ['poodle', 17, -30, 0.6],
    ['', 17, -30, 0.52],
  ])('a %s dog has legs %d long attached at %d, drawn at %d', (breed, upper, attachY, scale) => {
    expect(legGeometry('dog', breed)).toMatchObject({ upper, attachY, scale });
  });

  it('draws a missing species as a dog', () => {
    expect(legGeometry(null, null)).toBe(legGeometry('dog', null));
  });

  it('stands a seated rat on its feet', () => {
    const { sim, animal, view } = animalView('rat', { seated: true });
    view.update(animal, 1, sim);
    expect(view.body.rotation).toBe(0);
  });

  it('breathes instead of walking when it moves 0.1 px or less', () => {
    const { sim, animal, view } = animalView('cat');
    view.update(animal, 1, sim);
    const standing = view.nearLegs.context;
    animal.x += 0.08;
    view.update(animal, 1.02, sim);
    expect(view.nearLegs.context).toBe(standing);
    animal.x += 3;
    view.update(animal, 1.04, sim);
    expect(view.nearLegs.context).not.toBe(standing);
  });

  it('empties the leg cache past its limit and keeps drawing', () => {
    legCache.clear();
    for (let i = 0; i <= LEG_CACHE_LIMIT; i++) cachedDrawing(`test|${i}`, () => {});
    expect(legCache.size).toBe(1);
    const { sim, animal, view } = animalView('dog');
    for (let i = 0; i < 30; i++) {
      animal.x += 4;
      view.update(animal, i / 60, sim);
    }
    expect(view.nearLegs.context.destroyed).toBe(false);
    expect(legCache.size).toBeGreaterThan(1);
  });
});

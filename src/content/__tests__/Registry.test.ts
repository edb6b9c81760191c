import { describe, expect, it } from 'vitest';
import { Registry } from '../Registry';

describe('Registry', () => {
  const make = () => {
    const registry = new Registry<{ id: string; n: number }>('topping');
    registry.add({ id: 'rau', n: 1 });
    registry.add({ id: 'gia', n: 2 });
    return registry;
  };

  it('keeps records in registration order and shares them', () => {
    const registry = make();
    const rau = registry.get('rau');
    expect(registry.list().map((r) => r.id)).toEqual(['rau', 'gia']);
    expect(registry.list()[0]).toBe(rau);
    expect(registry.size).toBe(2);
    expect(registry.has('gia')).toBe(true);
    expect(registry.has('bo')).toBe(false);
  });

  it('returns the record it adds', () => {
    const registry = make();
    const bo = { id: 'bo', n: 3 };
    expect(registry.add(bo)).toBe(bo);
  });

  it('shares one list that nobody can change, and lists an addition anew', () => {
    const registry = make();
    const list = registry.list();
    expect(() => (list as unknown as unknown[]).reverse()).toThrow(TypeError);
    expect(() => (list as unknown as unknown[]).pop()).toThrow(TypeError);
    expect(registry.list()).toBe(list);
    registry.add({ id: 'bo', n: 3 });
    expect(list.map((r) => r.id)).toEqual(['rau', 'gia']);
    expect(registry.list().map((r) => r.id)).toEqual(['rau', 'gia', 'bo']);
  });

  it('refuses a duplicate id with the catalog noun', () => {
    const registry = make();
    expect(() => registry.add({ id: 'rau', n: 9 })).toThrow(new Error('topping trùng id: rau'));
    expect(registry.get('rau').n).toBe(1);
  });

  it('names an unknown id between double quotes', () => {
    const registry = new Registry<{ id: string }>('phương tiện');
    expect(() => registry.get('x')).toThrow(new Error('Không có phương tiện id "x"'));
  });
});

import { describe, expect, it } from 'vitest';
import { deepMerge } from '../deepMerge';

describe('deepMerge', () => {
  it.each([
    ['merges nested records', { a: { b: 1, c: 2 } }, { a: { b: 3 } }, { a: { b: 3, c: 2 } }],
    ['replaces lists whole', { a: { b: 1, c: 2 } }, { a: [1] }, { a: [1] }],
    ['keeps the target for an undefined source key', { a: 1, b: 2 }, { a: undefined, b: 5 }, { a: 1, b: 5 }],
    ['adds keys the target lacks', { a: 1 }, { z: { y: 1 } }, { a: 1, z: { y: 1 } }],
    ['replaces a record by a number', { a: { b: 1 } }, { a: 7 }, { a: 7 }],
    ['replaces with null', { a: { b: 1 } }, { a: null }, { a: null }],
  ])('%s', (_name, target, source, merged) => {
    expect(deepMerge(target, source)).toEqual(merged);
  });

  it('returns the target for an absent source and the source when either is no plain record', () => {
    const target = { a: 1 };
    expect(deepMerge(target, undefined)).toBe(target);
    const map = new Map([[1, 2]]);
    expect(deepMerge({ m: new Map() }, { m: map }).m).toBe(map);
    expect(deepMerge([1, 2], [3])).toEqual([3]);
    const bare = Object.create(null) as Record<string, unknown>;
    bare.x = 1;
    expect(deepMerge({ x: 0, y: 0 }, bare)).toBe(bare);
  });

  it('leaves the target unchanged', () => {
    const target = { a: { b: 1 } };
    deepMerge(target, { a: { b: 2 } });
    expect(target).toEqual({ a: { b: 1 } });
  });

  it('never writes __proto__, constructor or prototype from a parsed source', () => {
    const source = JSON.parse(
      '{"__proto__": {"polluted": true}, "constructor": {"prototype": {"polluted": true}}, "prototype": 1, "inner": {"__proto__": {"polluted": true}}, "ok": 1}',
    ) as unknown;
    const merged = deepMerge<Record<string, unknown>>({ inner: {} }, source);
    expect(merged).toEqual({ inner: {}, ok: 1 });
    expect(Object.getPrototypeOf(merged)).toBe(Object.prototype);
    expect(Object.getPrototypeOf(merged.inner)).toBe(Object.prototype);
    expect(Object.keys(merged)).toEqual(['inner', 'ok']);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });
});

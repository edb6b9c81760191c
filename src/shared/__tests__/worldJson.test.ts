import { describe, expect, it } from 'vitest';
import { parseWorld, stringifyWorld } from '../worldJson';

const roundTrip = (value: unknown): unknown => parseWorld(stringifyWorld(value));

describe('world JSON codec', () => {
  it.each([
    ['an empty map', new Map(), '{"__map":[]}'],
    ['an empty set', new Set(), '{"__set":[]}'],
    ['a map with numeric keys', new Map([[2, 'b'], [1, 'a']]), '{"__map":[[2,"b"],[1,"a"]]}'],
    ['a set in insertion order', new Set(['z', 'a']), '{"__set":["z","a"]}'],
    ['a map value of undefined', new Map([['k', undefined]]), '{"__map":[["k",null]]}'],
  ])('writes %s', (_name, value, text) => {
    expect(stringifyWorld(value)).toBe(text);
  });

  it('round-trips nested maps and sets inside records and lists', () => {
    const world = {
      day: 3,
      done: new Set(['veso.mobat', 'veso.quet']),
      memory: new Map<number, unknown>([
        [7, { seen: new Set([1, 2]), notes: [new Map([['a', 1]])] }],
        [9, [new Set(['deep'])]],
      ]),
      list: [1, null, 'x', { inner: new Map() }],
    };
    const back = roundTrip(world) as typeof world;
    expect(back).toEqual(world);
    const seven = back.memory.get(7) as { seen: Set<number>; notes: Map<string, number>[] };
    expect(seven.seen).toBeInstanceOf(Set);
    expect(seven.notes[0]).toBeInstanceOf(Map);
    expect((back.memory.get(9) as Set<string>[])[0]).toBeInstanceOf(Set);
  });

  it('gives a map keyed by objects back with equal, new keys', () => {
    const key = { x: 1 };
    const back = roundTrip(new Map([[key, 'v']])) as Map<unknown, unknown>;
    const [[backKey, value]] = [...back];
    expect(backKey).toEqual(key);
    expect(backKey).not.toBe(key);
    expect(value).toBe('v');
  });

  it('looks at the markers alone: __map wins over __set and drops the other keys', () => {
    expect(parseWorld('{"__map":[["a",1]],"__set":[1],"extra":2}')).toEqual(new Map([['a', 1]]));
    expect(parseWorld('{"__set":[1,1,2],"x":0}')).toEqual(new Set([1, 2]));
    expect(parseWorld('{"__map":false,"a":1}')).toEqual({ __map: false, a: 1 });
  });

  it('builds a map from malformed entries without an error', () => {
    const map = parseWorld('{"__map":[["only-key"],5,[]]}') as Map<unknown, unknown>;
    expect([...map]).toEqual([
      ['only-key', undefined],
      [undefined, undefined],
    ]);
    expect(parseWorld('{"__map":7}')).toEqual(new Map());
  });

  it('returns top-level scalars as parsed and throws on malformed text', () => {
    expect(parseWorld('42')).toBe(42);
    expect(parseWorld('"x"')).toBe('x');
    expect(parseWorld('null')).toBeNull();
    expect(() => parseWorld('{"a":')).toThrow(SyntaxError);
  });

  it('drops __proto__, constructor and prototype keys at every depth', () => {
    const text =
      '{"__proto__":{"polluted":1},"a":{"constructor":{"prototype":{"polluted":1}},"b":1},' +
      '"list":[{"prototype":2,"c":3}],"m":{"__map":[["k",{"__proto__":{"polluted":1},"d":4}]]}}';
    const back = parseWorld(text) as Record<string, unknown>;
    expect(back).toEqual({ a: { b: 1 }, list: [{ c: 3 }], m: new Map([['k', { d: 4 }]]) });
    for (const record of [back, back.a, (back.list as object[])[0], (back.m as Map<string, object>).get('k')]) {
      expect(Object.getPrototypeOf(record)).toBe(Object.prototype);
      expect(Object.keys(record as object).some((k) => ['__proto__', 'constructor', 'prototype'].includes(k))).toBe(false);
    }
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });

  it('leaves plain JSON writing untouched, also after a failed call', () => {
    const cyclic: Record<string, unknown> = { m: new Map() };
    cyclic.self = cyclic;
    expect(() => stringifyWorld(cyclic)).toThrow(TypeError);
    expect(JSON.stringify({ m: new Map([[1, 2]]), s: new Set([1]) })).toBe('{"m":{},"s":{}}');
  });
});

import { isForbiddenKey } from './forbiddenKeys';

// Plain JSON would lose the world's maps and sets; here a map is {"__map": [[key, value], ...]}
// and a set {"__set": [member, ...]}, both in insertion order.

function encodeCollections(_key: string, value: unknown): unknown {
  if (value instanceof Map) return { __map: [...value.entries()] };
  if (value instanceof Set) return { __set: [...value] };
  return value;
}

/** JSON text of any value, maps and sets included. Other JSON writing is left untouched. */
export function stringifyWorld(value: unknown): string {
  return JSON.stringify(value, encodeCollections);
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null;
}

function entriesOf(marker: unknown): unknown[] {
  return Array.isArray(marker) ? marker : [];
}

function buildMap(entries: unknown): Map<unknown, unknown> {
  const map = new Map<unknown, unknown>();
  // Malformed entries still give a map: a missing key or value reads as undefined.
  for (const entry of entriesOf(entries)) {
    const pair = Array.isArray(entry) ? entry : [];
    map.set(pair[0], pair[1]);
  }
  return map;
}

function revive(value: unknown): unknown {
  if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) {
      if (isObject(value[i])) value[i] = revive(value[i]);
    }
    return value;
  }
  if (!isObject(value)) return value;
  for (const key of Object.keys(value)) {
    // Saves and transfers are outside input: such keys are dropped, never carried
    // into an object where a later merge could assign them onto a prototype.
    if (isForbiddenKey(key)) {
      delete value[key];
      continue;
    }
    if (isObject(value[key])) value[key] = revive(value[key]);
  }
  if (value.__map) return buildMap(value.__map);
  if (value.__set) return new Set(entriesOf(value.__set));
  return value;
}

/** Reads a text written by `stringifyWorld`; malformed JSON throws the parser's error. */
export function parseWorld(text: string): unknown {
  return revive(JSON.parse(text));
}

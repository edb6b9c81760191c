import { beforeAll, describe, expect, it } from 'vitest';
import { parseWorld, stringifyWorld } from '../../../shared';
import { Sim } from '../../index';
import { PERSIST, SAVED_FIELDS, SNAPSHOT_ONLY, WORLD_SKIP } from '../fieldLists';
import { ownDataFields } from '../snapshot';
import { WHOLE_DAYS, play, watchedWorld } from './saveFixture';

const lists = { SAVED_FIELDS, PERSIST, WORLD_SKIP, SNAPSHOT_ONLY };

describe('where each world field travels', () => {
  let played: Sim;
  beforeAll(() => {
    played = watchedWorld(31, 150);
    play(played, 150 * 1.5);
  }, WHOLE_DAYS);

  it('every field of the world is saved, persisted, skipped or left to the snapshot, and only one of them', () => {
    const unlisted: string[] = [];
    const twice: string[] = [];
    for (const name of ownDataFields(played)) {
      const homes = Object.entries(lists).filter(([, list]) => list.includes(name));
      if (homes.length === 0) unlisted.push(name);
      if (homes.length > 1) twice.push(`${name} (${homes.map(([list]) => list).join(', ')})`);
    }
    // A new world field belongs in PERSIST when a save must keep it, else in SNAPSHOT_ONLY or WORLD_SKIP.
    expect(unlisted, 'fields in no list of src/world/save/fieldLists.ts').toEqual([]);
    expect(twice, 'fields in more than one list').toEqual([]);
  });

  it('the lists name their fields once each and the statics are the lists', () => {
    for (const list of Object.values(lists)) expect(new Set(list).size).toBe(list.length);
    expect([PERSIST.length, WORLD_SKIP.length]).toEqual([33, 34]);
    expect([Sim.PERSIST, Sim.WORLD_SKIP]).toEqual([PERSIST, WORLD_SKIP]);
  });

  it('every field a snapshot carries comes back whole through the world codec', () => {
    const record = played.worldSnapshot();
    expect(parseWorld(stringifyWorld(record))).toEqual(record);
    const classes: string[] = [];
    for (const [name, value] of Object.entries(record)) classPaths(value, name, classes, new Set());
    // The codec brings an instance of a class back as a plain record: such fields belong in WORLD_SKIP.
    expect(classes).toEqual([]);
  });
});

/** Paths of the values that are functions or instances of a class other than the codec's own. */
function classPaths(value: unknown, path: string, out: string[], seen: Set<object>): void {
  if (typeof value === 'function') out.push(path);
  if (value === null || typeof value !== 'object' || seen.has(value)) return;
  seen.add(value);
  let children: Array<[unknown, unknown]>;
  if (value instanceof Map) children = [...value];
  else if (value instanceof Set || Array.isArray(value)) children = [...value].map((v, i) => [i, v]);
  else if (Object.getPrototypeOf(value) === Object.prototype) children = Object.entries(value);
  else {
    out.push(path);
    return;
  }
  for (const [key, child] of children) classPaths(child, `${path}.${String(key)}`, out, seen);
}

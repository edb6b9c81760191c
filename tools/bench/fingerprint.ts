// `npm run bench:fingerprint`: a few seeded days of the "player" and
// "street" scenarios, two seeds each, printed as hashes of the world (every
// field set but the transient ones, keys sorted, maps and sets in their order)
// taken through the day, and of the save text at each day's end. A change that
// only makes the step faster must leave every hash as it was; the transient
// fields (caches, indexes, the inputs) are left out so that a faster cache
// does not count as a change.

import { createHash, type Hash } from 'node:crypto';
import { Sim } from '../../src/world/index';
import { playerDays } from './scenarios/playerDays';
import { street } from './scenarios/street';
import { driveDays, scenarioWorld, STEP, type SimScenario } from './simBench';

const SEEDS = [20260925, 7];
const RUNS: readonly SimScenario[] = [
  { ...playerDays, days: 3 },
  { ...street, days: 2 },
];
/** Steps between two pictures of the whole world. */
const PICTURE_EVERY = 1500;

/** Feeds a canonical text of the value into the hash; an object met again is written as its first number. */
function feed(hash: Hash, value: unknown, seen: Map<object, number>): void {
  if (value === null) return void hash.update('n');
  switch (typeof value) {
    case 'number':
      return void hash.update(Object.is(value, -0) ? 'd-0;' : `d${value};`);
    case 'string':
      return void hash.update(`s${value.length}:${value}`);
    case 'boolean':
      return void hash.update(value ? 'T' : 'F');
    case 'undefined':
      return void hash.update('u');
    case 'bigint':
      return void hash.update(`b${value};`);
    case 'function':
    case 'symbol':
      return void hash.update('f');
  }
  const object = value as object;
  const met = seen.get(object);
  if (met !== undefined) return void hash.update(`#${met};`);
  seen.set(object, seen.size);
  if (object instanceof Map) {
    hash.update(`M${object.size}(`);
    for (const [k, v] of object) {
      feed(hash, k, seen);
      feed(hash, v, seen);
    }
  } else if (object instanceof Set) {
    hash.update(`S${object.size}(`);
    for (const member of object) feed(hash, member, seen);
  } else if (Array.isArray(object) || ArrayBuffer.isView(object)) {
    const list = Array.from(object as ArrayLike<unknown>);
    hash.update(`A${list.length}(`);
    for (const item of list) feed(hash, item, seen);
  } else {
    // A field set to undefined reads as one never set: records may be laid out with every field unset.
    const record = object as Record<string, unknown>;
    const keys = Object.keys(record)
      .filter((key) => record[key] !== undefined)
      .sort();
    hash.update(`O${keys.length}(`);
    for (const key of keys) {
      hash.update(`${key}=`);
      feed(hash, record[key], seen);
    }
  }
  hash.update(')');
}

function digest(value: unknown): string {
  const hash = createHash('sha256');
  feed(hash, value, new Map());
  return hash.digest('hex').slice(0, 16);
}

const TRANSIENT: ReadonlySet<string> = new Set(Sim.WORLD_SKIP);

/** The world's own fields without the transient ones. */
function worldDigest(sim: Sim): string {
  const fields = Object.keys(sim).filter((key) => !TRANSIENT.has(key));
  return digest(Object.fromEntries(fields.map((key) => [key, (sim as unknown as Record<string, unknown>)[key]])));
}

function fingerprint(scenario: SimScenario, seed: number): string[] {
  const sim: Sim = scenarioWorld(scenario, seed);
  const pictures = createHash('sha256');
  const lines: string[] = [];
  let steps = 0;
  driveDays(
    sim,
    scenario,
    () => {
      sim.update(STEP);
      steps += 1;
      if (steps % PICTURE_EVERY === 0) pictures.update(worldDigest(sim));
    },
    () => {
      const save = JSON.stringify(sim.save());
      lines.push(`  day ${sim.day}: world ${worldDigest(sim)} · save ${digest(save)} (${save.length} chars)`);
    },
  );
  scenario.finish?.(sim);
  return [`${scenario.name} seed ${seed}: ${steps} steps · pictures ${pictures.digest('hex').slice(0, 16)}`, ...lines];
}

export function main(): void {
  const all = createHash('sha256');
  for (const scenario of RUNS) {
    for (const seed of SEEDS) {
      const lines = fingerprint(scenario, seed);
      for (const line of lines) all.update(line);
      console.log(lines.join('\n'));
    }
  }
  console.log(`fingerprint ${all.digest('hex').slice(0, 16)}`);
}

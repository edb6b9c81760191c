// The records and the world object are typed closely enough that a slip
// fails to compile, and every member the world declares is there in a new
// world. Both are checked by the type checker itself, on a small project:
// the fixture of lines that must fail, and a file naming the members a
// world was found to have.

import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { afterAll, describe, expect, it } from 'vitest';
import { Sim } from '../index';
import { newBike, plainLook } from './worldFixture';

const root = resolve(__dirname, '../../..');
const dir = mkdtempSync(join(tmpdir(), 'typed-records-'));
afterAll(() => rmSync(dir, { recursive: true, force: true }));

/** Every name a world answers to: its own fields and what its prototype chain gives it. */
function builtMembers(sim: Sim): string[] {
  const names = new Set(Object.getOwnPropertyNames(sim));
  for (let proto = Object.getPrototypeOf(sim); proto && proto !== Object.prototype; proto = Object.getPrototypeOf(proto)) {
    for (const name of Object.getOwnPropertyNames(proto)) if (name !== 'constructor') names.add(name);
  }
  return [...names].sort();
}

function union(names: readonly string[]): string {
  return names.map((m) => JSON.stringify(m)).join(' | ') || 'never';
}

/**
 * A file that compiles only when no declared member of `Sim` is missing from
 * the world's members, and no optional field of `Person` or `Vehicle` from the
 * layout of a new one. With one missing, the checker names it ("... is
 * missing the following properties ...").
 */
function membersCheck(members: readonly string[], layouts: Layouts): string {
  const from = (path: string) => JSON.stringify(join(root, path));
  return [
    `import type { Sim } from ${from('src/world/index.ts')};`,
    `import type { LaterPersonField } from ${from('src/world/core/people.ts')};`,
    `import type { LaterVehicleField } from ${from('src/world/traffic/newVehicle.ts')};`,
    `export const declaredWithoutBody: Record<Exclude<keyof Sim, ${union(members)}>, never> = {};`,
    `export const personFieldNotLaidOut: Record<Exclude<LaterPersonField, ${union(layouts.person)}>, never> = {};`,
    `export const vehicleFieldNotLaidOut: Record<Exclude<LaterVehicleField, ${union(layouts.vehicle)}>, never> = {};`,
    '',
  ].join('\n');
}

interface Layouts {
  person: string[];
  vehicle: string[];
}

/** The fields a new person and a new vehicle are laid out with. */
function layoutsOf(sim: Sim): Layouts {
  const person = sim.newPerson('passer', null, plainLook, 0, 0, 1);
  return { person: Object.keys(person), vehicle: Object.keys(newBike(sim, person)) };
}

/** Runs the type checker on the files; its report, empty when they compile. */
async function typeCheck(files: readonly string[]): Promise<string> {
  const config = join(dir, 'tsconfig.json');
  writeFileSync(
    config,
    JSON.stringify({
      extends: join(root, 'tsconfig.json'),
      compilerOptions: { types: [], noEmit: true },
      include: [],
      files,
    }),
  );
  try {
    await promisify(execFile)(join(root, 'node_modules/.bin/tsc'), ['-p', config], { cwd: root });
    return '';
  } catch (failure) {
    const { stdout, stderr, message } = failure as { stdout?: string; stderr?: string; message: string };
    return `${stdout ?? ''}${stderr ?? ''}` || message;
  }
}

describe('typed records', () => {
  it('refuse a misspelled field, kind or state; a new world has a body for every declared member, a new person and vehicle every field', async () => {
    const members = join(dir, 'members.ts');
    const sim = new Sim();
    writeFileSync(members, membersCheck(builtMembers(sim), layoutsOf(sim)));
    const report = await typeCheck([join(root, 'src/world/__tests__/types/misspelled.ts'), members]);
    expect(report).toBe('');
  }, 60_000);

  it('name the members a world lacks', async () => {
    const members = join(dir, 'lacking.ts');
    const sim = new Sim();
    const built = builtMembers(sim).filter((m) => m !== 'noodle' && m !== 'updateNoodle');
    writeFileSync(members, membersCheck(built, layoutsOf(sim)));
    const report = await typeCheck([members]);
    expect(report).toMatch(/missing the following properties .*: (noodle, updateNoodle|updateNoodle, noodle)$/m);
  }, 60_000);
});

import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { describe, expect, it } from 'vitest';
import { moduleFacts, resolveImport } from './importGraph';

// The client's top folders stand in floors, from the kernel at the bottom to
// the page's start-up at the top. A module runs code only of its own folder
// and of the floors below it, so each floor can be read, tested and changed
// knowing only what lies under it. Type-only imports carry no code and are
// free; the README's layers table says what each floor holds.
const FLOORS = [
  'shared',
  'content',
  'world',
  'art',
  'ui',
  'platform',
  'acts',
  'figures',
  'shops',
  'hud',
  'scene',
  'books',
  'journal',
  'boot',
] as const;

const SRC = 'src';

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === '__tests__' ? [] : sources(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [path] : [];
  });
}

/** The top folder of a path under src/. */
function topFolder(path: string): string {
  return relative(SRC, path).split(sep)[0];
}

/** Every run-time import that reaches a floor at or above its own, as "from → to". */
function importsAgainstTheFloors(): string[] {
  const floor = new Map<string, number>(FLOORS.map((name, index) => [name, index]));
  const problems: string[] = [];
  for (const file of sources(SRC)) {
    const from = topFolder(file);
    for (const request of moduleFacts(file, readFileSync(file, 'utf8')).codeImports) {
      if (!request.startsWith('.')) continue;
      const target = resolveImport(file, request);
      if (!target) continue;
      const to = topFolder(relative('.', target));
      if (to !== from && floor.get(to)! >= floor.get(from)!) problems.push(`${relative('.', file)} → ${relative('.', target)}`);
    }
  }
  return problems;
}

describe('the floors of the client', () => {
  it('place every top folder of src/', () => {
    const folders = readdirSync(SRC, { withFileTypes: true }).filter((entry) => entry.isDirectory()).map((entry) => entry.name);
    expect(folders.sort()).toEqual([...FLOORS].sort());
  });

  it('run code only of their own folder and of the floors below', () => {
    expect(importsAgainstTheFloors()).toEqual([]);
  });
});

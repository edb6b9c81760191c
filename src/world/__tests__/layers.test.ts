import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { describe, expect, it } from 'vitest';
import { moduleFacts, resolveImport } from './importGraph';
import { sourceTree } from './sourceTree';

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

// Inside a top folder the sub-folders stand in an order too: no two of them
// import each other at run time, so while the modules load none reads a
// binding of the other that is not set yet, and each can be read knowing
// only the folders it imports. The world is left out: its concern folders
// register fields and steps on Sim as they load, in the order that
// src/world/index.ts lays out, and take each other's helpers file by file.
const UNORDERED_TOPS = ['world'];
/** Sibling folders that import each other still; strike a pair off once it is parted. */
const STILL_TANGLED = ['scene: stalls ⇄ vehicles', 'shops: kinds ⇄ scene'];

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === '__tests__' ? [] : sources(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [path] : [];
  });
}

const codeImports = new Map<string, string[]>();
/** The run-time imports of a module as written, read once for all the checks here. */
function codeImportsOf(file: string): string[] {
  if (!codeImports.has(file)) codeImports.set(file, moduleFacts(file, readFileSync(file, 'utf8')).codeImports);
  return codeImports.get(file)!;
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
    for (const request of codeImportsOf(file)) {
      if (!request.startsWith('.')) continue;
      const target = resolveImport(file, request);
      if (!target) continue;
      const to = topFolder(relative('.', target));
      if (to !== from && floor.get(to)! >= floor.get(from)!) problems.push(`${relative('.', file)} → ${relative('.', target)}`);
    }
  }
  return problems;
}

/** Every pair of sibling folders under one top folder of root that import each other at run time, as "top: a ⇄ b". */
function siblingsImportingEachOther(root: string): string[] {
  // A file of the top folder itself belongs to no sibling: its index passes
  // the sub-folders on, and they may all use its helpers.
  const folderOf = (path: string) => {
    const parts = relative(root, path).split(sep);
    return parts.length > 2 ? { top: parts[0], sub: parts[1] } : null;
  };
  const imports = new Set<string>();
  for (const file of sources(root)) {
    const from = folderOf(file);
    if (!from) continue;
    for (const request of codeImportsOf(file)) {
      const target = request.startsWith('.') ? resolveImport(file, request) : null;
      const to = target ? folderOf(target) : null;
      if (to && to.top === from.top && to.sub !== from.sub) imports.add(`${from.top}: ${from.sub} → ${to.sub}`);
    }
  }
  return [...imports]
    .map((edge) => edge.split(/: | → /))
    .filter(([top, a, b]) => a < b && imports.has(`${top}: ${b} → ${a}`))
    .map(([top, a, b]) => `${top}: ${a} ⇄ ${b}`)
    .sort();
}

describe('the floors of the client', () => {
  it('place every top folder of src/', () => {
    const folders = readdirSync(SRC, { withFileTypes: true }).filter((entry) => entry.isDirectory()).map((entry) => entry.name);
    expect(folders.sort()).toEqual([...FLOORS].sort());
  });

  it('run code only of their own folder and of the floors below', () => {
    expect(importsAgainstTheFloors()).toEqual([]);
  });

  it('hold sibling folders that never import each other', () => {
    const tangled = siblingsImportingEachOther(SRC).filter((pair) => !UNORDERED_TOPS.includes(pair.split(':')[0]));
    expect(tangled).toEqual(STILL_TANGLED);
  });
});

describe('the order of sibling folders', () => {
  const root = sourceTree('siblings', {
    'top/index.ts': "export { x } from './a/x';",
    'top/helper.ts': 'export const h = 0;',
    'top/a/x.ts': "import { y } from '../b/y';\nimport { h } from '../helper';\nimport { x as again } from '..';\nexport const x = y + h;",
    'top/b/y.ts': "import type { X } from '../a/x';\nexport { w } from '../c/w';\nexport const y = 1;",
    'top/c/w.ts': "export const w = () => import('../b/y');",
    'top/d/deep/v.ts': "import { x } from '../../a/x';",
    'top/a/__tests__/a.test.ts': "import { v } from '../../d/deep/v';",
    'other/e/q.ts': "import { x } from '../../top/a/x';",
    'top/a/p.ts': "import { q } from '../../other/e/q';",
  });

  it('names the pairs that import each other at run time, dynamic imports too, and no import of types, tests, the top folder or another one', () => {
    expect(siblingsImportingEachOther(root)).toEqual(['top: b ⇄ c']);
  });
});

import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { describe, expect, it } from 'vitest';
import { moduleFacts, resolveImport } from './importGraph';
import { sourceTree } from './sourceTree';

// A folder with an index.ts is entered only through it: code outside the
// folder imports the index, never a file inside it or inside a sub-folder
// that has no index of its own, so that what a folder offers others is what
// its index says. A sub-folder with an index is a facade of its own, and the
// innermost one that holds a module is the one to import. A folder's
// __tests__ are inside it; imports of types and the modules a test mocks
// count like any other import.

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sources(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [path] : [];
  });
}

/** The index of the innermost folder under root that has one and holds the file. */
function facadeOf(root: string, file: string): string | null {
  for (let dir = dirname(file); dir.startsWith(root + sep); dir = dirname(dir)) {
    const index = resolveImport(join(dir, 'x.ts'), './index');
    if (index) return index;
  }
  return null;
}

/** Every import that reaches past a facade, as "file → target (through facade)". */
function breaches(root: string): string[] {
  const found: string[] = [];
  const show = (path: string) => relative(root, path);
  for (const file of sources(root)) {
    const facts = moduleFacts(file, readFileSync(file, 'utf8'));
    for (const request of [...facts.imports, ...facts.mocks]) {
      const target = request.startsWith('.') ? resolveImport(file, request) : null;
      const facade = target && facadeOf(root, target);
      if (!facade || target === facade || file.startsWith(dirname(facade) + sep)) continue;
      found.push(`${show(file)} → ${show(target)} (through ${show(facade)})`);
    }
  }
  return found;
}

describe('the facades of src/', () => {
  it('are the only way into their folders', () => {
    expect(breaches('src')).toEqual([]);
  });
});

describe('the facade rule', () => {
  const root = sourceTree('facades', {
    'a/index.ts': "export { x } from './x';\nexport { y } from './inner';",
    'a/x.ts': "import { y } from './inner/y';\nimport { z } from './deep/z';\nexport const x = y + z;",
    'a/inner/index.ts': "export { y } from './y';",
    'a/inner/y.ts': 'export const y = 1;',
    'a/deep/z.ts': 'export const z = 2;',
    'a/__tests__/a.test.ts': "import { x } from '../x';\nimport { z } from '../deep/z';",
    'b/fine.ts': "import { x } from '../a';\nimport { y } from '../a/inner';\nimport type { A } from '../a/index';",
    'b/past.ts': "import { x } from '../a/x';\nimport type { Z } from '../a/deep/z';\nexport { y } from '../a/inner/y';",
    'b/__tests__/b.test.ts': "vi.mock('../../a/x', () => ({}));\nconst load = () => import('../../a/deep/z');\nlet y: import('../../a/inner/y').Y;",
  });

  it('names every import that reaches past one, and only those', () => {
    expect(breaches(root).sort()).toEqual(
      [
        'a/x.ts → a/inner/y.ts (through a/inner/index.ts)',
        'b/past.ts → a/x.ts (through a/index.ts)',
        'b/past.ts → a/deep/z.ts (through a/index.ts)',
        'b/past.ts → a/inner/y.ts (through a/inner/index.ts)',
        'b/__tests__/b.test.ts → a/x.ts (through a/index.ts)',
        'b/__tests__/b.test.ts → a/deep/z.ts (through a/index.ts)',
        'b/__tests__/b.test.ts → a/inner/y.ts (through a/inner/index.ts)',
      ].sort(),
    );
  });
});

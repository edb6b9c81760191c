import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { describe, expect, it } from 'vitest';
import { moduleFacts, resolveImport } from './importGraph';

// The world runs headless and replays from its seed: nothing it loads draws,
// reads a clock or draws chance outside the world's generator. The check
// follows every import from the entry points of the world, the content and
// the kernel it stands on, so that a helper reached from elsewhere counts too.
const roots = ['src/world', 'src/content', 'src/shared'];
const entries = roots.map((root) => join(root, 'index.ts'));
const DRAWING = /^(pixi\.js|@pixi\/|react|react-dom|roughjs)(\/|$)/;

interface Graph {
  /** Every module reached, by path. */
  reached: Set<string>;
  problems: string[];
}

function followImports(): Graph {
  const reached = new Set<string>();
  const problems: string[] = [];
  const queue = [...entries];
  while (queue.length > 0) {
    const file = queue.pop()!;
    if (reached.has(file)) continue;
    reached.add(file);
    const where = relative('.', file);
    if (!roots.some((root) => file.startsWith(`${root}/`))) {
      problems.push(`${where} is loaded, and it lies outside ${roots.join(', ')}`);
      continue;
    }
    if (!/\.tsx?$/.test(file)) continue;
    const facts = moduleFacts(file, readFileSync(file, 'utf8'));
    for (const request of facts.imports) {
      if (DRAWING.test(request)) problems.push(`${where} imports drawing code (${request})`);
      else if (!request.startsWith('.')) problems.push(`${where} imports the package ${request}`);
      else {
        const target = resolveImport(file, request);
        if (target) queue.push(relative('.', target));
        else problems.push(`${where} imports ${request}, which is not there`);
      }
    }
    problems.push(...facts.reads.map((read) => `${where} reads ${read}`));
  }
  return { reached, problems };
}

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === '__tests__' ? [] : sources(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [path] : [];
  });
}

describe('the world, the content and the kernel stay pure', () => {
  const graph = followImports();

  it('load nothing that draws, reads a clock or draws chance', () => {
    expect(graph.problems).toEqual([]);
  });

  it('load every source of theirs from their entry points, so that none escapes the check', () => {
    expect(graph.reached.size).toBeGreaterThan(200);
    const unreached = roots.flatMap(sources).filter((file) => !graph.reached.has(file));
    expect(unreached).toEqual([]);
  });
});

describe('the import check', () => {
  const none: string[] = [];
  it.each([
    ['a drawing import', "import { Sprite } from 'pixi.js';", ['pixi.js'], ['pixi.js'], none],
    ['a re-export and a dynamic import', "export * from './a';\nconst b = import('./b');", ['./a', './b'], ['./a', './b'], none],
    [
      'imports of types',
      "import type { A } from './a';\nimport { type B } from './b';\nexport type { C } from './c';",
      ['./a', './b', './c'],
      ['./b'],
      none,
    ],
    [
      'the clock',
      'const t = Date.now();\nconst p = globalThis.performance.now();',
      none,
      none,
      ['Date.now (line 1)', 'globalThis.performance (line 2)'],
    ],
    ['a date made', 'const d = new Date();', none, none, ['Date (line 1)']],
    ['the host’s chance', 'const r = Math.random() + Math["random"]();', none, none, ['Math.random (line 1)', 'Math.random (line 1)']],
    ['chance taken apart', 'const { random } = Math;', none, none, ['Math taken apart (line 1)']],
  ])('finds %s', (_name, source, imports, codeImports, reads) => {
    expect(moduleFacts('x.ts', source)).toEqual({ imports, codeImports, reads, mocks: [] });
  });

  it.each([
    ['a comment', '// Date.now() and Math.random() are not for the world'],
    ['a text', "const why = 'no Date.now() here';"],
    ['a type', 'let when: Date | null = null;\nconst later = null as Date | null;'],
    ['a field of that name', 'const o = { Date: 1, performance: 2 };\nconst n = o.Date + o.performance;'],
    ['the world’s own chance', 'const r = sim.rand() * Math.max(1, 2);'],
  ])('leaves alone %s', (_name, source) => {
    expect(moduleFacts('x.ts', source).reads).toEqual([]);
  });
});

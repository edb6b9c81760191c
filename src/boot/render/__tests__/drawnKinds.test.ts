// @vitest-environment happy-dom
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import * as pixi from 'pixi.js';
import { parseSync } from 'vite';
import { describe, expect, it } from 'vitest';
import { DRAWN_KINDS, withDrawnKinds } from '../drawnKinds';

/** PixiJS's display objects that bring a drawing pipe of their own (a sprite's is always there). */
const PIPED_KINDS = [
  'Graphics',
  'BitmapText',
  'NineSliceSprite',
  'ParticleContainer',
  'Text',
  'HTMLText',
  'SplitText',
  'SplitBitmapText',
  'Mesh',
  'MeshSimple',
  'MeshPlane',
  'MeshRope',
  'PerspectiveMesh',
  'TilingSprite',
];

/** The page's shipped sources: no tests, and none of the development pages, which start renderers of their own. */
function shipped(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === '__tests__' || entry.name === 'dev' ? [] : shipped(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [path] : [];
  });
}

/** The piped kinds a source takes from PixiJS as values. */
function pipedKindsOf(file: string): string[] {
  const source = readFileSync(file, 'utf8');
  const parsed = parseSync(file, source, { lang: file.endsWith('.tsx') ? 'tsx' : 'ts' });
  return parsed.module.staticImports
    .filter((statement) => statement.moduleRequest.value === 'pixi.js' && !/^import\s+type\s/.test(source.slice(statement.start, statement.end)))
    .flatMap((statement) => statement.entries.filter((entry) => !entry.isType).map((entry) => entry.importName.name ?? ''))
    .filter((name) => PIPED_KINDS.includes(name));
}

const renderer = (pipes: string[]) => ({ renderer: { renderPipes: Object.fromEntries(pipes.map((pipe) => [pipe, {}])) } }) as never;
const allPipes = DRAWN_KINDS.map(({ pipe }) => pipe);

describe('the kinds the game draws', () => {
  it('hold every piped kind that a shipped source takes from PixiJS', () => {
    const used = [...new Set(shipped('src').flatMap(pipedKindsOf))];
    const listed: unknown[] = DRAWN_KINDS.map(({ kind }) => kind);
    const kindOf = (name: string) => (pixi as Record<string, unknown>)[name];
    expect(used.filter((name) => !listed.includes(kindOf(name)))).toEqual([]);
    // The list holds nothing the game no longer draws, either.
    expect(listed.filter((kind) => !used.some((name) => kindOf(name) === kind))).toEqual([]);
  });

  it('let through a renderer that has their pipes', () => {
    const app = renderer([...allPipes, 'sprite', 'batch']);
    expect(withDrawnKinds(app)).toBe(app);
  });

  it.each(allPipes)('stop a renderer started without the %s pipe', (pipe) => {
    expect(() => withDrawnKinds(renderer(allPipes.filter((other) => other !== pipe)))).toThrow(`without the pipes of ${pipe}`);
  });
});

import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';

// The README is a newcomer's map: a path it names that is not there sends the
// reader nowhere. Paths under the shell's own heading may be written from `native/`.

/** Folders the builds and the install make; the README names what lands there, not files of the repository. */
const MADE = new Set(['build', 'dist', 'node_modules']);
const NOT_A_PATH = /[\s<>*$~?=…]/;

interface Section {
  /** Folders a path of the section may be written from, first the repository's root. */
  bases: string[];
  text: string;
}

function sections(markdown: string): Section[] {
  return markdown.split(/^(?=## )/m).map((text) => ({
    bases: text.startsWith('## Native shell') ? ['.', 'native'] : ['.'],
    text,
  }));
}

/** The paths in backticks whose first folder is one of the repository's. */
function namedPaths(markdown: string, exists: (path: string) => boolean): { span: string; there: boolean }[] {
  const named: { span: string; there: boolean }[] = [];
  for (const { bases, text } of sections(markdown)) {
    for (const [, span] of text.matchAll(/`([^`\n]+)`/g)) {
      const path = span.replace(/^\//, '');
      if (NOT_A_PATH.test(path) || !path.includes('/')) continue;
      const first = path.split('/')[0];
      if (MADE.has(first) || !bases.some((base) => exists(join(base, first)))) continue;
      named.push({ span, there: bases.some((base) => exists(join(base, path))) });
    }
  }
  return named;
}

function missingPaths(markdown: string, exists: (path: string) => boolean): string[] {
  return namedPaths(markdown, exists)
    .filter((path) => !path.there)
    .map((path) => path.span);
}

describe('the paths the README names', () => {
  it('are all in the repository, and there are many of them', () => {
    const named = namedPaths(readFileSync('README.md', 'utf8'), existsSync);
    expect(named.filter((path) => !path.there).map((path) => path.span)).toEqual([]);
    expect(named.length).toBeGreaterThan(60);
  });

  const here = new Set(['src', 'src/a.ts', 'native', 'native/src', 'native/src/shell']);
  it.each([
    ['a path that is gone', '`src/gone.ts`', ['src/gone.ts']],
    ['a path that is there, also as a page address', '`src/a.ts` and `/src/a.ts`', []],
    ['placeholders, made folders and names outside the repository', '`src/<name>.ts` `dist/sw.js` `ota/state.json`', []],
    ['a shell path written from native/ outside its heading', '`src/shell/`', ['src/shell/']],
    ['a shell path written from native/ under its heading', '## Native shell\n`src/shell/`', []],
  ])('%s', (_, markdown, missing) => {
    expect(missingPaths(markdown, (path) => here.has(path.replace(/\/$/, '')))).toEqual(missing);
  });
});

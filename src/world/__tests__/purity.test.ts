import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { describe, expect, it } from 'vitest';

// The world runs headless and replays from its seed: it draws nothing, reads
// no clock and knows nothing of drawing. Nor does the kernel it stands on.
const roots = ['src/world', 'src/content', 'src/shared'];

const forbidden: Array<[string, RegExp]> = [
  ['imports pixi.js', /from\s+['"]pixi\.js(\/[^'"]*)?['"]|import\(\s*['"]pixi\.js/],
  ['imports react', /from\s+['"]react(-dom)?(\/[^'"]*)?['"]|import\(\s*['"]react/],
  ['imports roughjs', /from\s+['"]roughjs(\/[^'"]*)?['"]|import\(\s*['"]roughjs/],
  ['reads Date.now()', /Date\.now\s*\(/],
  ['reads performance.now()', /performance\.now\s*\(/],
  ['makes a new Date', /new\s+Date\s*\(/],
  ['draws Math.random()', /Math\.random\s*\(/],
];

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === '__tests__' ? [] : sources(path);
    return /\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

describe('the world, the content and the kernel stay pure', () => {
  it('find their sources', () => {
    expect(sources('src/world').length).toBeGreaterThan(20);
    expect(sources('src/content').length).toBeGreaterThan(5);
    expect(sources('src/shared').length).toBeGreaterThan(5);
  });

  it.each(roots)('nothing under %s draws, reads a clock or imports drawing code', (root) => {
    const found = sources(root).flatMap((file) => {
      const text = readFileSync(file, 'utf8');
      return forbidden.filter(([, pattern]) => pattern.test(text)).map(([what]) => `${relative('.', file)} ${what}`);
    });
    expect(found).toEqual([]);
  });
});

// The modules of a page that read the world themselves. A page reads the
// world only through its view, so a `sim.` read anywhere else is a second
// window on the world that the view's record no longer tells all of.

import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const WORLD_READ = /\bsim\s*(\?\.|\.|\[)/;

function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return entry.name === '__tests__' ? [] : sources(path);
    return /\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

/** The page's modules under `dir` (its tests left out) that read a member of `sim`, in path order. */
export function worldReaders(dir: string): string[] {
  return sources(dir)
    .filter((path) => WORLD_READ.test(readFileSync(path, 'utf8')))
    .sort();
}

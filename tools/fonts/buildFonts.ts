import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fontFiles, type FontFile } from './fontFiles.ts';

// fontTools comes from Debian's python3-fonttools, which belongs to the
// system interpreter even where another python3 is first on the PATH.
const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';

/** The subsets' paths of a font file, checked to be installed. */
function sourcesOf(root: string, file: FontFile): string[] {
  const sources = file.sources.map((source) => join(root, 'node_modules', source));
  const missing = sources.find((source) => !existsSync(source));
  if (missing) throw new Error(`font source missing: ${missing} (run npm ci)`);
  return sources;
}

/** Makes one font file: a .ttf merged from its subsets, a .woff2 as shipped. */
export function buildFont(root: string, file: FontFile): Buffer {
  const sources = sourcesOf(root, file);
  if (!file.name.endsWith('.ttf')) return readFileSync(sources[0]);
  const work = mkdtempSync(join(tmpdir(), 'quenvale-fonts-'));
  try {
    const out = join(work, file.name);
    execFileSync(python, [join(root, 'tools/fonts/merge-woff2.py'), out, ...sources], {
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    return readFileSync(out);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

/** Makes every font file from the installed font packages: file name → bytes. */
export function buildFonts(root: string): Map<string, Buffer> {
  return new Map(fontFiles.map((file) => [file.name, buildFont(root, file)]));
}

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fontFiles } from './fontFiles.ts';

// fontTools comes from Debian's python3-fonttools, which belongs to the
// system interpreter even where another python3 is first on the PATH.
const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';

/** Makes every font file from the installed font packages: file name → bytes. */
export function buildFonts(root: string): Map<string, Buffer> {
  const modules = join(root, 'node_modules');
  const merger = join(root, 'tools/fonts/merge-woff2.py');
  const work = mkdtempSync(join(tmpdir(), 'quenvale-fonts-'));
  try {
    const fonts = new Map<string, Buffer>();
    for (const file of fontFiles) {
      const sources = file.sources.map((source) => join(modules, source));
      const missing = sources.find((source) => !existsSync(source));
      if (missing) throw new Error(`font source missing: ${missing} (run npm ci)`);
      if (file.name.endsWith('.ttf')) {
        const out = join(work, file.name);
        execFileSync(python, [merger, out, ...sources], { stdio: ['ignore', 'ignore', 'pipe'] });
        fonts.set(file.name, readFileSync(out));
      } else {
        fonts.set(file.name, readFileSync(sources[0]));
      }
    }
    return fonts;
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

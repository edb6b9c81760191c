import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { buildFonts } from '../buildFonts.ts';

const root = join(import.meta.dirname, '../../..');
const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';

const vietnameseLower = 'aàáảãạăằắẳẵặâầấẩẫậbcdđeèéẻẽẹêềếểễệghiìíỉĩịklmnoòóỏõọôồốổỗộơờớởỡợpqrstuùúủũụưừứửữựvxyỳýỷỹỵ';
const vietnamese = vietnameseLower + vietnameseLower.toUpperCase() + '0123456789₫.,:;!?%';

interface FaceInfo {
  family: string;
  weight: number;
  missing: string[];
}

/** Reads a TrueType file's family name, weight class and which of `text` it has no glyph for. */
function inspect(path: string, text: string): FaceInfo {
  const script = [
    'import json, sys',
    'from fontTools.ttLib import TTFont',
    'font = TTFont(sys.argv[1])',
    'cmap = font.getBestCmap()',
    'print(json.dumps({"family": font["name"].getDebugName(1), "weight": font["OS/2"].usWeightClass,',
    '  "missing": [c for c in sys.argv[2] if ord(c) not in cmap]}))',
  ].join('\n');
  return JSON.parse(execFileSync(python, ['-c', script, path, text], { encoding: 'utf8' }));
}

describe('buildFonts', () => {
  let fonts: Map<string, Buffer>;
  let work: string;

  beforeAll(() => {
    fonts = buildFonts(root);
    work = mkdtempSync(join(tmpdir(), 'fonts-test-'));
  });
  afterAll(() => rmSync(work, { recursive: true, force: true }));

  it('makes exactly the twelve files the page and the shell expect', () => {
    expect([...fonts.keys()].sort()).toEqual([
      'Baloo2-Bold.ttf',
      'Mali-Bold.ttf',
      'Mali-SemiBold.ttf',
      ...['500', '600', '700'].flatMap((w) => ['ext', 'lat', 'vi'].map((s) => `bvp-${w}-${s}.woff2`)),
    ]);
  });

  it.each([
    ['Mali-Bold.ttf', 'Mali', 700],
    ['Mali-SemiBold.ttf', 'Mali', 600],
    ['Baloo2-Bold.ttf', 'Baloo 2', 700],
  ])('%s is TrueType of %s %i and covers all of Vietnamese', (name, family, weight) => {
    const bytes = fonts.get(name)!;
    expect(bytes.readUInt32BE(0)).toBe(0x00010000);
    const path = join(work, name);
    writeFileSync(path, bytes);
    // Static faces name their family with the style ("Mali SemiBold"); the page's
    // font faces give the family name themselves.
    expect(inspect(path, vietnamese)).toEqual({ family: expect.stringMatching(`^${family}`), weight, missing: [] });
  });

  it('ships the Be Vietnam Pro subsets as woff2', () => {
    for (const [name, bytes] of fonts) {
      if (name.endsWith('.woff2')) expect(bytes.subarray(0, 4).toString('latin1'), name).toBe('wOF2');
    }
  });

  it('gives the same bytes on every build', () => {
    expect(buildFonts(root).get('Mali-Bold.ttf')!.equals(fonts.get('Mali-Bold.ttf')!)).toBe(true);
  });
});

import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { buildFont, buildFonts } from '../buildFonts.ts';
import { fontFiles } from '../fontFiles.ts';

const root = join(import.meta.dirname, '../../..');
const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';
/** Three merges through fontTools and one look at the results; a loaded two-core machine takes many seconds. */
const BUILD_TIMEOUT = 180_000;
/** One more merge of one face. */
const MERGE_TIMEOUT = 60_000;

const vietnameseLower = 'aàáảãạăằắẳẵặâầấẩẫậbcdđeèéẻẽẹêềếểễệghiìíỉĩịklmnoòóỏõọôồốổỗộơờớởỡợpqrstuùúủũụưừứửữựvxyỳýỷỹỵ';
const vietnamese = vietnameseLower + vietnameseLower.toUpperCase() + '0123456789₫.,:;!?%';
const trueTypes = fontFiles.filter((file) => file.name.endsWith('.ttf'));

interface FaceInfo {
  family: string;
  weight: number;
  missing: string[];
  /** The head table's dates, and those of the face's first subset. */
  dates: number[];
  sourceDates: number[];
}

/** Reads each TrueType file's family name, weight class, dates, and which of `text` it has no glyph for. */
function inspect(faces: Array<{ path: string; source: string }>, text: string): FaceInfo[] {
  const script = [
    'import json, sys',
    'from fontTools.ttLib import TTFont',
    'def dates(font): return [font["head"].created, font["head"].modified]',
    'out = []',
    'for face in json.loads(sys.argv[1]):',
    '  font = TTFont(face["path"])',
    '  cmap = font.getBestCmap()',
    '  out.append({"family": font["name"].getDebugName(1), "weight": font["OS/2"].usWeightClass,',
    '    "missing": [c for c in sys.argv[2] if ord(c) not in cmap],',
    '    "dates": dates(font), "sourceDates": dates(TTFont(face["source"]))})',
    'print(json.dumps(out))',
  ].join('\n');
  return JSON.parse(execFileSync(python, ['-c', script, JSON.stringify(faces), text], { encoding: 'utf8' }));
}

describe('buildFonts', () => {
  let fonts: Map<string, Buffer>;
  let faces: Map<string, FaceInfo>;
  let work: string;

  beforeAll(() => {
    fonts = buildFonts(root);
    work = mkdtempSync(join(tmpdir(), 'fonts-test-'));
    const written = trueTypes.map((file) => {
      const path = join(work, file.name);
      writeFileSync(path, fonts.get(file.name)!);
      return { path, source: join(root, 'node_modules', file.sources[0]) };
    });
    const info = inspect(written, vietnamese);
    faces = new Map(trueTypes.map((file, i) => [file.name, info[i]]));
  }, BUILD_TIMEOUT);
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
    expect(fonts.get(name)!.readUInt32BE(0)).toBe(0x00010000);
    // Static faces name their family with the style ("Mali SemiBold"); the page's
    // font faces give the family name themselves.
    expect(faces.get(name)).toMatchObject({ family: expect.stringMatching(`^${family}`), weight, missing: [] });
  });

  it('ships the Be Vietnam Pro subsets as woff2', () => {
    for (const [name, bytes] of fonts) {
      if (name.endsWith('.woff2')) expect(bytes.subarray(0, 4).toString('latin1'), name).toBe('wOF2');
    }
  });

  it.each(trueTypes.map((file) => file.name))('stamps %s with its sources’ dates, not the build’s', (name) => {
    const face = faces.get(name)!;
    expect(face.dates).toEqual(face.sourceDates);
  });

  it(
    'gives the same bytes when a face is merged again',
    () => {
      const file = trueTypes.find((f) => f.name === 'Mali-Bold.ttf')!;
      expect(buildFont(root, file).equals(fonts.get(file.name)!)).toBe(true);
    },
    MERGE_TIMEOUT,
  );
});

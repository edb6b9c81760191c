// Bringing a loaded save to the current format, one step per older version.
// A save of a newer format is refused untouched.

export const currentSaveVersion = 4;
/** The format before saves carried a version. */
const unversioned = 3;

type SaveObject = Record<string, unknown>;
type Step = (save: SaveObject) => SaveObject;

/** From a source version to a step that raises it. */
export const migrationSteps: Record<number, Step> = {
  // The two formats differ only in the number; the world's load reads both shapes.
  3: (save) => ({ ...save, v: 4 }),
};

export type MigrationResult =
  | { ok: true; data: SaveObject; from: number; steps: number }
  | { ok: false; reason: 'broken' | 'newer' | 'unknown'; from: number; error?: string };

function versionOf(save: SaveObject, fallback: number): number {
  return typeof save.v === 'number' ? save.v : fallback;
}

/** Never throws. */
export function migrateSave(loaded: unknown, steps: Record<number, Step> = migrationSteps): MigrationResult {
  if (typeof loaded !== 'object' || loaded === null) return { ok: false, reason: 'broken', from: -1 };
  let data: SaveObject = { ...(loaded as SaveObject) };
  const from = versionOf(data, unversioned);
  if (from > currentSaveVersion) return { ok: false, reason: 'newer', from };
  let taken = 0;
  try {
    for (let version = from; version < currentSaveVersion; version = versionOf(data, unversioned)) {
      const step = Object.hasOwn(steps, version) ? steps[version] : undefined;
      if (!step) return { ok: false, reason: 'unknown', from };
      data = step(data);
      if (versionOf(data, version) <= version) {
        return { ok: false, reason: 'broken', from, error: `bước v${version} không tăng phiên bản` };
      }
      taken++;
    }
  } catch (error) {
    return { ok: false, reason: 'broken', from, error: error instanceof Error ? error.message : String(error) };
  }
  return { ok: true, data, from, steps: taken };
}

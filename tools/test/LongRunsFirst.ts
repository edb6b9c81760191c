import { BaseSequencer, type TestSpecification } from 'vitest/node';

/** A long run is named `soak.test.ts` or `*.soak.test.ts`. */
function isLongRun(file: string): boolean {
  return /(^|[/.])soak\.test\.ts$/.test(file);
}

/**
 * Starts the long runs first, so that they run beside the other files instead
 * of after them. Vitest orders a file by the duration it took last time, but a
 * fresh machine has no such record: there the name tells. The order among the
 * long runs, and among the rest, stays vitest's own.
 */
export class LongRunsFirst extends BaseSequencer {
  override async sort(files: TestSpecification[]): Promise<TestSpecification[]> {
    const sorted = await super.sort(files);
    return [...sorted.filter((f) => isLongRun(f.moduleId)), ...sorted.filter((f) => !isLongRun(f.moduleId))];
  }
}

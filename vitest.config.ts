import { defineConfig } from 'vitest/config';
import { LongRunsFirst } from './tools/test/LongRunsFirst.ts';

export default defineConfig({
  test: {
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'tools/**/*.test.ts'],
    environment: 'node',
    sequence: { sequencer: LongRunsFirst },
    // A timeout is there to catch a hang, not slowness: on a loaded two-core
    // machine a test that steps the world takes many times its idle time.
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});

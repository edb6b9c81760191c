import { defineConfig } from 'vitest/config';
import { LongRunsFirst } from './tools/test/LongRunsFirst.ts';
import { sitePlugin } from './tools/site/sitePlugin.ts';

export default defineConfig({
  // The unit tests' build: the test rig's host and a fixed build id.
  plugins: [
    sitePlugin({
      settings: { host: 'api.quenvale.test', analyticsId: 'G-QNVLTEST' },
      builtAt: new Date('2026-09-30T11:58:19Z'),
      revision: 'cfc729a',
    }),
  ],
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

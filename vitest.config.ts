import { defineConfig } from 'vitest/config';
import { LongRunsFirst } from './tools/test/LongRunsFirst.ts';
import { sitePlugin } from './tools/site/sitePlugin.ts';
import { testFormerHost, testHost, testVapidKey } from './tools/site/testSettings.ts';

export default defineConfig({
  // The unit tests' build: the test rig's hosts and push key, and a fixed build id.
  plugins: [
    sitePlugin({
      settings: { host: testHost, analyticsId: 'G-QNVLTEST', vapidKey: testVapidKey, formerHost: testFormerHost },
      builtAt: new Date('2026-09-30T11:58:19Z'),
      revision: 'cfc729a',
      dirty: true,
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

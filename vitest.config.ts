import { defineConfig } from 'vitest/config';
import { LongRunsFirst } from './tools/test/LongRunsFirst.ts';
import { sitePlugin } from './tools/site/sitePlugin.ts';
import { testFormerHost, testHost, testVapidKey } from './tools/site/testSettings.ts';

const allTests = ['src/**/*.test.ts', 'src/**/*.test.tsx', 'tools/**/*.test.ts'];
const worldTests = ['src/world/**/*.test.ts', 'src/content/**/*.test.ts', 'src/shared/**/*.test.ts'];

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
    environment: 'node',
    sequence: { sequencer: LongRunsFirst },
    // A timeout is there to catch a hang, not slowness: on a loaded two-core
    // machine a test that steps the world takes many times its idle time.
    testTimeout: 60_000,
    hookTimeout: 60_000,
    // Most of a file's time goes to importing its modules afresh (every file
    // keeps its own module graph). The world's and the content's tests run in
    // plain Node with nothing of a page, where worker threads start and import
    // in about two thirds of the time separate processes take; the page's tests
    // (DOM, the store's native SQLite, the shell's fakes) keep a process each.
    projects: [
      { extends: true, test: { name: 'world', include: worldTests, pool: 'threads' } },
      { extends: true, test: { name: 'page', include: allTests, exclude: worldTests } },
    ],
  },
});

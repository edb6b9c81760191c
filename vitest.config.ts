import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';
import { LongRunsFirst } from './tools/test/LongRunsFirst.ts';
import { sitePlugin } from './tools/site/sitePlugin.ts';
import { testFormerHost, testHost, testVapidKey } from './tools/site/testSettings.ts';

const allTests = ['src/**/*.test.ts', 'src/**/*.test.tsx', 'tools/**/*.test.ts'];
const worldTests = ['src/world/**/*.test.ts', 'src/content/**/*.test.ts', 'src/shared/**/*.test.ts'];
/** World tests that add records of their own to the catalogs, which no other file may see. */
const ownCatalogTests = ['src/world/talk/__tests__/lines.test.ts', 'src/world/business/staff/__tests__/rates.test.ts'];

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
    // Vitest keeps a core for its own thread; on two cores that leaves one
    // worker, and a second runs the suite about 1.4 times as fast.
    maxWorkers: Math.max(2, availableParallelism() - 1),
    // A file that imports its modules afresh spends most of its time doing so.
    // The world's, the content's and the kernel's tests run in plain Node with
    // nothing of a page and mock no module, so the files on one worker thread
    // share one module graph, as long as each leaves the catalogs as it found
    // them (`contentUnchanged.ts` fails a file that does not). The few that need
    // records of their own, and the page's tests (DOM, the store's native
    // SQLite, the shell's fakes, mocked modules), keep a graph each.
    projects: [
      {
        extends: true,
        test: {
          name: 'world',
          include: worldTests,
          exclude: ownCatalogTests,
          pool: 'threads',
          isolate: false,
          setupFiles: ['tools/test/contentUnchanged.ts'],
        },
      },
      { extends: true, test: { name: 'world-own', include: ownCatalogTests, pool: 'threads' } },
      { extends: true, test: { name: 'page', include: allTests, exclude: worldTests } },
    ],
  },
});

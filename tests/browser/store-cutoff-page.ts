// The test page's script: a write to the browser's SQLite store cut off by
// its worker's end, and the database opened again afterwards.

import { OpfsSqliteStore } from '../../src/platform/store/OpfsSqliteStore';

const meta = (day: number) => ({ v: 4, day, coins: day * 10, at: day });
const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** A second store, once the ended worker's file handles are free again. */
async function reopen(): Promise<OpfsSqliteStore> {
  for (let tries = 0; ; tries++) {
    const store = new OpfsSqliteStore();
    try {
      await store.ready();
      return store;
    } catch (error) {
      if (!String(error).includes('NoModificationAllowed') || tries > 50) throw error;
      await sleep(200);
    }
  }
}

async function cutOff(): Promise<{ day: number | null; error: string | null }> {
  const first = new OpfsSqliteStore();
  await first.ready();
  await first.put('main', JSON.stringify({ day: 1 }), null, meta(1));
  // A world of some megabytes keeps the worker writing for a good while.
  void first.put('main', JSON.stringify({ day: 2 }), 'x'.repeat(4_000_000), meta(2)).catch(() => {});
  await sleep(40);
  first.worker?.terminate();
  try {
    const second = await reopen();
    const row = await second.get('main');
    return { day: row ? row.day : null, error: null };
  } catch (error) {
    return { day: null, error: String(error) };
  }
}

Object.assign(window, { cutOff });

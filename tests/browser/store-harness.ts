// The test page's script: the page's real store front, forced to one
// back-end by the page address, reachable from the browser tests.

import { bestSave, dbStore, flushStore, putMain, queueBackup, saveMetaOf, saveStore, startStore } from '../../src/platform/store';

async function write(core: string, world: string): Promise<void> {
  const store = await startStore();
  if (!store) throw new Error('no store opened');
  await putMain('main', core, world, saveMetaOf(core, Date.now(), 'browser-test'));
  queueBackup('day', core, saveMetaOf(core, Date.now(), 'browser-test'), { keep: 3 });
  await store.kvSet('browser-test', core);
  await flushStore();
}

async function read() {
  const store = await startStore();
  const db = dbStore();
  const row = db ? await db.get('main') : null;
  const days = db ? await db.backups('day') : [];
  return {
    kind: store?.kind ?? null,
    info: saveStore.info,
    row,
    dayCopy: days.length ? await db!.getBackup(days[0].id) : null,
    kv: db ? await db.kvGet('browser-test') : null,
    best: await bestSave(),
  };
}

Object.assign(window, { storeHarness: { write, read } });

// The desktop test's page, installed as a web bundle of the shell: on its
// first start it makes two save passes (the mirror first, then the shell's
// database) and reports; on the next start it reports the save it would
// continue from. Reports go to the test's loopback server.

import { bestSave, dbStore, flushStore, putMain, saveMetaOf, saveStore, startStore, writeMirror } from '../../src/platform/store';

interface Config {
  port: number;
  phase: 'write' | 'read';
  saves: string[];
}

const shell = (window as unknown as { quenvaleShell: { invoke(cmd: string, args?: object): Promise<unknown> } }).quenvaleShell;

async function report(name: string, value: unknown): Promise<void> {
  const { port } = config;
  await fetch(`http://127.0.0.1:${port}/report/${name}`, { method: 'POST', mode: 'no-cors', body: JSON.stringify(value) });
}

const config = (await (await fetch('./store-config.json', { cache: 'no-store' })).json()) as Config;

try {
  // A trial bundle that is not confirmed is rolled back at the next start.
  await shell.invoke('ota_confirm');
  const store = await startStore();
  const info = saveStore.info;
  if (config.phase === 'write') {
    for (const core of config.saves) {
      const at = writeMirror(core);
      await putMain('main', core, null, saveMetaOf(core, at, 'desktop-test'));
    }
    await flushStore();
    await report('written', { kind: store?.kind ?? null, info });
  } else {
    const row = await dbStore()?.get('main');
    await report('read', { kind: store?.kind ?? null, info, best: await bestSave(), row: row ?? null });
  }
} catch (error) {
  await report(config.phase === 'write' ? 'written' : 'read', { error: String(error) });
}

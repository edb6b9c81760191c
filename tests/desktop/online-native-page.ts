// The online test page inside the shell: the online services started as the
// boot starts them; it reports what the shell and the maker's host (the test
// rig) answered to the test's loopback server.

import { flushQueue } from '../../src/platform/analytics';
import { fetchRemoteConfig, onRemoteConfig } from '../../src/platform/online';
import { deviceId } from '../../src/platform/device';
import { invoke } from '../../src/platform/shell';
import { onUpdateStatus } from '../../src/platform/updates';
import { BUILD_ID } from '../../src/platform/site';
import { bootOnline } from '../browser/online-boot';

const tickMs = 2000;

interface Config {
  port: number;
}

const config = (await (await fetch('./online-config.json', { cache: 'no-store' })).json()) as Config;
const errors: string[] = [];
window.addEventListener('error', (event) => errors.push(String(event.message)));
window.addEventListener('unhandledrejection', (event) => errors.push(String(event.reason)));

async function report(name: string, value: unknown): Promise<void> {
  await fetch(`http://127.0.0.1:${config.port}/report/${name}`, { method: 'POST', mode: 'no-cors', body: JSON.stringify(value) });
}

const status = () => invoke('ota_status').catch((error: unknown) => ({ error: String(error) }));

const boot = bootOnline('Tèo');
await report('start', { build: BUILD_ID, device: deviceId(), status: await status() });
onRemoteConfig((record) => void report('config', { at: record.at ?? null, ota: record.ota?.build ?? null }));
onUpdateStatus((state) => {
  if (state !== 'available') return;
  void status().then((shell) => report('offered', { text: document.getElementById('update-text')?.textContent ?? null, shell }));
});
// Every tick asks the maker's host afresh, so the test sees what the page makes of an answer or of none.
setInterval(async () => {
  const record = await fetchRemoteConfig(true);
  flushQueue();
  await report('tick', { build: BUILD_ID, at: record.at ?? null, steps: boot.steps(), errors, shell: await status() });
}, tickMs);

// The picture-save test's page, installed as a web bundle of the shell: it
// saves a small PNG three times through the game's own picture save, telling
// the test before each save (so that it can answer the dialog) and after it
// with the status text the player would read.

import { savePicture } from '../../src/hud/photo/savePicture';

interface Config {
  port: number;
  saves: number;
}

const shell = (window as unknown as { quenvaleShell: { invoke(cmd: string, args?: object): Promise<unknown> } }).quenvaleShell;
const config = (await (await fetch('./store-config.json', { cache: 'no-store' })).json()) as Config;

async function report(name: string, value: unknown): Promise<void> {
  await fetch(`http://127.0.0.1:${config.port}/report/${name}`, { method: 'POST', mode: 'no-cors', body: JSON.stringify(value) });
}

function picture(): Promise<Blob> {
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = 8;
  const ctx = canvas.getContext('2d')!;
  ctx.fillStyle = '#d9544d';
  ctx.fillRect(0, 0, 8, 8);
  return new Promise((resolve) => canvas.toBlob((blob) => resolve(blob!), 'image/png'));
}

await shell.invoke('ota_confirm');
const blob = await picture();
await report('picture', { size: blob.size });
for (let n = 1; n <= config.saves; n++) {
  await report('asking', { n });
  const status = await savePicture(blob, 'quenvale-test.png');
  await report('done', { n, status });
}

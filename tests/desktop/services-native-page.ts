// The player services' test page inside the shell: a bug report and a
// device move through the shell's signed request command to the test rig;
// it reports what came back to the test's loopback server.

import { fetchBridge } from '../../src/platform/online/fetchBridge';
import { openDeviceMove, receiveMove } from '../../src/platform/move';
import { statusReport, uploadBugReport } from '../../src/platform/report';
import { BUILD_ID } from '../../src/platform/site';
import { Sim } from '../../src/world';

fetchBridge();

const note = 'Khách đứng kẹt ở quầy "bánh mì" — ạ ơi';
const sentSave = JSON.stringify({ v: 4, name: 'Tèo', day: 7, coins: 4321 });
const receiveEveryMs = 1000;
const receiveTries = 60;

const config = (await (await fetch('./online-config.json', { cache: 'no-store' })).json()) as { port: number };

async function report(name: string, value: unknown): Promise<void> {
  await fetch(`http://127.0.0.1:${config.port}/report/${name}`, { method: 'POST', mode: 'no-cors', body: JSON.stringify(value) });
}

const world = new Sim(undefined, 4242);
world.playerName = 'Tèo';
localStorage.setItem('quenvale/save/v3', sentSave);

const dump = statusReport(world, { version: BUILD_ID, fps: 60, timeScale: 1, screen: `${innerWidth}x${innerHeight}`, ua: navigator.userAgent });
// The rig answers a report's path once it has seen it: the page sends again, as a player presses "Gửi lại".
let sentBug = await uploadBugReport(world, dump, note, BUILD_ID);
for (let i = 0; i < receiveTries && !sentBug.ok; i++) {
  await new Promise((resolve) => setTimeout(resolve, receiveEveryMs));
  sentBug = await uploadBugReport(world, dump, note, BUILD_ID);
}
await report('bug', sentBug);

// The move is sent from the dialog, as a player does.
openDeviceMove(BUILD_ID);
const press = (label: string) => [...document.querySelectorAll<HTMLButtonElement>('.qnvl-move button')].find((b) => b.textContent === label)?.click();
press('Chuyển đi');
let code: string | null = null;
for (let i = 0; i < receiveTries && !code; i++) {
  await new Promise((resolve) => setTimeout(resolve, receiveEveryMs));
  if (document.querySelector('.qnvl-move svg')) code = localStorage.getItem('quenvale/instance-move-code');
}
await report('sent', { code, text: document.querySelector('.qnvl-move')?.textContent ?? null });

// Received back here once the test has put the package up for its id.
localStorage.setItem('quenvale/save/v3', JSON.stringify({ v: 4, name: 'Tèo', day: 1, coins: 1 }));
let received: unknown = null;
let failure: string | null = null;
for (let i = 0; i < receiveTries && code && received === null; i++) {
  try {
    received = await receiveMove(code);
  } catch (error) {
    failure = String(error);
    await new Promise((resolve) => setTimeout(resolve, receiveEveryMs));
  }
}
await report('received', { received, failure, save: localStorage.getItem('quenvale/save/v3'), matches: localStorage.getItem('quenvale/save/v3') === sentSave });

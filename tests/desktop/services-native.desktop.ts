// The player services inside the real shell, against the loopback HTTPS rig
// as the maker's host: a bug report and a device move pass through the
// shell's signed request command with their bodies intact.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildOnlineSite, testHost } from '../browser/online-site';
import { bodyOf, header, keepAnswering, recorded, rigRun, screenshot, writeScript, type RecordedRequest } from './rig';

const here = dirname(fileURLToPath(import.meta.url));
const appId = 'com.quenvale.app';
const bundle = 'services-1';
const note = 'Khách đứng kẹt ở quầy "bánh mì" — ạ ơi';
const sentSave = JSON.stringify({ v: 4, name: 'Tèo', day: 7, coins: 4321 });
const scriptEveryMs = 200;
/** Time for the window to paint the code view before the screenshot. */
const paintMs = 1000;

const json = (value: unknown) => ({ status: 200, headers: [['Content-Type', 'application/json']], body: JSON.stringify(value) });
const signed = (request: RecordedRequest) =>
  /^\d{13}$/.test(header(request, 'x-qnvl-ts') ?? '') && /^[0-9a-f]{64}$/.test(header(request, 'x-qnvl-sig') ?? '');

export default async function servicesNative(executable: string): Promise<void> {
  const run = await rigRun(executable, 'services');
  const { home, reports, rig } = run;
  let answerer: { stop(): Promise<void> } | null = null;
  try {
    const ota = join(home, 'data', appId, 'ota');
    await buildOnlineSite(join(ota, 'web', bundle), { entry: join(here, 'services-native-page.ts') });
    await writeFile(join(ota, 'web', bundle, 'online-config.json'), JSON.stringify({ port: reports.port }));
    await writeFile(join(ota, 'state.json'), JSON.stringify({ current: null, previous: null, pending: bundle, trial: null }));
    const script: Record<string, unknown> = {};
    const answerBugs = async () => {
      for (const request of await recorded(rig)) if (request.path.startsWith('/api/bug?')) script[`${testHost}${request.path}`] = json({ ok: true, id: 5 });
      await writeScript(rig, script);
    };
    // The bug report's query is the page's to make: every report path the page asks for is answered.
    answerer = keepAnswering(answerBugs, scriptEveryMs);
    script[`${testHost}/api/transfer`] = json({ ok: true });
    await writeScript(rig, script);

    run.startShell();

    // The bug report: plain JSON inside the shell, its Vietnamese note and save as the page wrote them.
    const bug = (await reports.wait('bug')) as { ok: boolean; message: string };
    assert.deepEqual(bug, { ok: true, message: 'Đã gửi cho admin (mã #5). Cảm ơn bạn!' });
    const upload = (await recorded(rig)).find((request) => request.path.startsWith('/api/bug?'))!;
    assert.ok(signed(upload), 'the bug report went unsigned');
    const query = new URL(`https://${testHost}${upload.path}`).searchParams;
    assert.equal(query.get('e'), 'none');
    assert.equal(query.get('note'), note);
    const sentReport = JSON.parse(bodyOf(upload).toString('utf8'));
    assert.equal(sentReport.note, note);
    assert.equal(sentReport.save, sentSave);
    assert.match(sentReport.report, /^QNVL báo lỗi · v/);
    assert.equal(query.get('h'), createHash('sha256').update(JSON.stringify({ save: sentReport.save, world: sentReport.world, map: sentReport.map, note })).digest('hex'));

    // The device move: the sealed envelope arrives whole, is served back for its id and opens again.
    const sent = (await reports.wait('sent')) as { code: string | null };
    assert.match(sent.code ?? '', /^[23456789ABCDEFGHJKMNPQRSTUVWXYZ]{8}$/, 'no code was shown');
    await new Promise((resolve) => setTimeout(resolve, paintMs));
    await screenshot('services-desktop-move-code');
    const posted = (await recorded(rig)).find((request) => request.method === 'POST' && request.path === '/api/transfer')!;
    assert.ok(signed(posted), 'the move went unsigned');
    const envelope = JSON.parse(bodyOf(posted).toString('utf8')) as { v: number; id: string; iv: string; data: string; build: string };
    assert.equal(envelope.v, 2);
    assert.equal(envelope.id, createHash('sha256').update(`wobs-kelp:${sent.code}`).digest('hex'));
    assert.equal(Buffer.from(envelope.iv, 'base64').length, 12);
    script[`${testHost}/api/transfer/${envelope.id}`] = json({ iv: envelope.iv, data: envelope.data });
    script[`${testHost}/api/transfer/${envelope.id}/ack`] = json({});
    await writeScript(rig, script);
    const received = (await reports.wait('received')) as { received: unknown; failure: string | null; matches: boolean };
    assert.deepEqual(received.received, { day: 7, coins: 4321 }, `not received: ${received.failure}`);
    assert.ok(received.matches, 'the received save differs from the sent one');
    const ack = await (async () => {
      for (let i = 0; i < 50; i++) {
        const found = (await recorded(rig)).find((request) => request.path === `/api/transfer/${envelope.id}/ack`);
        if (found) return found;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      return null;
    })();
    assert.ok(ack, 'no acknowledgement arrived');
    assert.deepEqual(JSON.parse(bodyOf(ack).toString('utf8')), { sum: createHash('sha256').update(sentSave).digest('hex') });
  } finally {
    await answerer?.stop().catch(() => {});
    await run.close();
  }
}

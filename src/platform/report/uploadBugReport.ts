// Sends the report to the maker: de-duplicated by its hash, at most every 5
// minutes, gzipped in a browser. Inside the shell the body goes as plain
// JSON, since the shell's request command carries bodies as text and would
// garble compressed bytes.

import type { Sim } from '../../world';
import { canCompress, gzip } from '../bytes';
import { deviceId } from '../device';
import { makerFetch, playerUid, replyObject } from '../online';
import { readStoredNumber, readText, writeText } from '../pageStorage';
import { inNativeShell } from '../shell';
import { bestSave, flushStore, waitStore, withTimeout } from '../store';
import { bugReport, cleanNote, reportHash, type ReportData } from './bugReport';
import { mapDump } from './mapDump';
import { bugSentAtKey, bugSentKey } from './storageKeys';
import { reportTexts as T } from './texts';

export interface SendResult {
  ok: boolean;
  message: string;
}

export const uploadGapMs = 300_000;
const storeWaitMs = 3000;
const drainWaitMs = 5000;
const queryLimits = { build: 60, name: 40, note: 300 } as const;

async function savedGame(): Promise<{ save: string | null; world: string | null }> {
  await waitStore(storeWaitMs);
  await withTimeout(flushStore(), drainWaitMs, 'drain').catch(() => {});
  const best = await bestSave().catch(() => null);
  return { save: best?.core ?? null, world: best?.worlds[0] ?? null };
}

async function body(json: string): Promise<{ bytes: BodyInit; encoding: 'gzip' | 'none' }> {
  if (!inNativeShell() && canCompress()) {
    try {
      return { bytes: (await gzip(new TextEncoder().encode(json))) as BodyInit, encoding: 'gzip' };
    } catch {
      // Sent as it is below.
    }
  }
  return { bytes: json, encoding: 'none' };
}

export async function uploadBugReport(world: Sim, report: string, note: string, build: string): Promise<SendResult> {
  try {
    const data: ReportData = { ...(await savedGame()), map: mapDump(world), note: cleanNote(note) };
    const hash = await reportHash(data);
    if (readText(bugSentKey) === hash) return { ok: true, message: T.alreadyHave };
    const since = Date.now() - readStoredNumber(bugSentAtKey);
    if (since < uploadGapMs) return { ok: true, message: T.justSent(Math.ceil((uploadGapMs - since) / 60_000)) };
    const device = deviceId();
    const uid = playerUid();
    const ua = globalThis.navigator?.userAgent ?? '';
    const json = JSON.stringify(bugReport(world, report, data, { build, device, uid, ua }));
    const { bytes, encoding } = await body(json);
    const query = new URLSearchParams({
      d: device,
      h: hash,
      b: build.slice(0, queryLimits.build),
      n: world.playerName.slice(0, queryLimits.name),
      e: encoding,
      note: data.note.slice(0, queryLimits.note),
    });
    if (uid !== null) query.set('u', String(uid));
    const response = await makerFetch(`/api/bug?${query}`, {
      method: 'POST',
      headers: { 'content-type': 'application/octet-stream' },
      body: bytes,
    });
    const reply = await replyObject(response);
    if (!response.ok || !reply.ok) {
      if (reply.error === 'too-soon') return { ok: true, message: T.serverTooSoon };
      if (reply.error === 'too-many') return { ok: false, message: T.serverTooMany };
      return { ok: false, message: T.failed };
    }
    writeText(bugSentKey, hash);
    writeText(bugSentAtKey, String(Date.now()));
    return { ok: true, message: reply.dup ? T.duplicate : T.thanks(String(reply.id)) };
  } catch {
    return { ok: false, message: T.failed };
  }
}

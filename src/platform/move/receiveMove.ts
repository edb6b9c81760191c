// Receiving a game sent under a code: downloaded, opened, checked, and only
// then written over this device's game, which is kept aside first. A write
// that fails puts this device's game back as it was.

import { dropKey, readText, writeText } from '../pageStorage';
import { backupNow, bestSave, freeMirrorSpace, importSave, migrateSave, parseOrNull, saveKey, waitStore } from '../store';
import { openPackage } from './envelope';
import { localKeys } from './packMove';
import { transferId } from './moveCode';
import { isBeforeMoveKey, isCarried, isDeviceBound, isMainSave, onFormerHost, sameHome } from './moveKeys';
import type { MovePackage } from './MovePackage';
import { MoveNeedsUpdate } from './MoveNeedsUpdate';
import { setMoveInProgress } from './moveProgress';
import { saveSum } from './sendMove';
import { beforeMoveLsKey, beforeMoveSaveKey, relocationDoneKey } from './storageKeys';
import { moveTexts as T } from './texts';
import { noTransferServer, notifyServer, offline, timedFetch } from './transferApi';

export interface ReceivedSave {
  day: number;
  coins: number;
}

const downloadLimitMs = 25_000;
const readBackWaitMs = 6000;

interface BeforeMove {
  at: number;
  ls: Record<string, string>;
}

async function download(id: string): Promise<{ iv?: unknown; data?: unknown }> {
  const { response, aborted } = await timedFetch(`/${id}`, { cache: 'no-store' }, downloadLimitMs);
  if (!response) throw new Error(aborted ? T.receiveSlow : T.receiveUnreachable);
  if (response.status === 429) throw new Error(T.tooMany);
  if (response.status === 410) throw new Error(T.usedTooOften);
  if (!response.ok) throw new Error(T.unknownCode);
  try {
    return (await response.json()) as { iv?: unknown; data?: unknown };
  } catch {
    throw new Error(T.wrongCode);
  }
}

/** A received save the migration check refuses: the server is told it was not taken. */
function checkSave(id: string, save: string): void {
  const check = migrateSave(parseOrNull(save));
  if (check.ok) return;
  notifyServer(`/${id}/undo`);
  throw check.reason === 'newer' ? new MoveNeedsUpdate() : new Error(T.brokenSave);
}

/** Keeps this device's main save aside as a "before-move" copy, when the move replaces a different one. */
async function keepPrevious(previous: string | null, received: string | undefined): Promise<void> {
  if (previous === null || previous === received) return;
  await backupNow('before-move', previous).catch(() => false);
  if (!writeText(beforeMoveSaveKey, previous)) {
    freeMirrorSpace();
    writeText(beforeMoveSaveKey, previous);
  }
}

/** Replaces this device's keys with the package's; returns the record of what was there and the keys added. */
function replaceKeys(pkg: MovePackage, withIdentity: boolean): { before: BeforeMove; added: string[] } {
  const movable = (key: string) => isCarried(key) && !isMainSave(key) && !isBeforeMoveKey(key) && (withIdentity || !isDeviceBound(key));
  const before: BeforeMove = { at: Date.now(), ls: {} };
  for (const key of localKeys().filter(movable)) {
    const value = readText(key);
    if (value !== null) before.ls[key] = value;
  }
  writeText(beforeMoveLsKey, JSON.stringify(before));
  for (const key of Object.keys(before.ls)) if (!(key in pkg.ls)) dropKey(key);
  const added: string[] = [];
  for (const [key, value] of Object.entries(pkg.ls)) {
    if (!movable(key)) continue;
    if (!(key in before.ls)) added.push(key);
    writeText(key, value);
  }
  return { before, added };
}

/** Puts this device's keys back as the record holds them, drops the keys the move added and the record. */
function restoreKeys(before: BeforeMove, added: string[]): void {
  for (const key of added) dropKey(key);
  for (const [key, value] of Object.entries(before.ls)) writeText(key, value);
  dropKey(beforeMoveLsKey);
}

async function readBack(): Promise<string | null> {
  const local = readText(saveKey);
  if (local !== null) return local;
  await waitStore(readBackWaitMs);
  return (await bestSave().catch(() => null))?.core ?? null;
}

function summaryOf(save: string | undefined): ReceivedSave | null {
  const data = parseOrNull(save ?? null) as { day?: unknown; coins?: unknown } | null;
  if (!data) return null;
  return { day: Number(data.day) || 0, coins: Math.round(Number(data.coins) || 0) };
}

export async function receiveMove(code: string): Promise<ReceivedSave | null> {
  if (noTransferServer()) throw new Error(T.noServer);
  const id = await transferId(code);
  if (offline()) throw new Error(T.receiveOffline);
  const pkg = await openPackage(await download(id), code);
  const received = pkg.ls[saveKey];
  if (received !== undefined) checkSave(id, received);

  const withIdentity = sameHome(pkg.home);
  setMoveInProgress(true);
  let previous: string | null = null;
  let replaced: { before: BeforeMove; added: string[] } | null = null;
  try {
    previous = (await bestSave().catch(() => null))?.core ?? null;
    await keepPrevious(previous, received);
    replaced = replaceKeys(pkg, withIdentity);
    if (received !== undefined) {
      await importSave(received, pkg.world ?? null);
      if ((await readBack()) !== received) throw new Error(T.shortWrite);
    }
  } catch (error) {
    if (previous !== null) {
      const kept = previous;
      await importSave(kept, null).catch(() => writeText(saveKey, kept));
    }
    if (replaced) restoreKeys(replaced.before, replaced.added);
    setMoveInProgress(false);
    throw error;
  }
  notifyServer(`/${id}/ack`, { sum: await saveSum(await readBack()) });
  const summary = summaryOf(received);
  if (onFormerHost(pkg.home)) writeText(relocationDoneKey, JSON.stringify({ amount: summary?.coins ?? 0 }));
  return summary;
}

// Sending this device's game: packed, sealed under a fresh code and left on
// the maker's server. The sender's own data is never changed by a send.

import { sha256Hex } from '../bytes';
import { replyObject } from '../online';
import { dropKey, writeText } from '../pageStorage';
import { saveKey } from '../store';
import { sealPackage } from './envelope';
import { newMoveCode } from './moveCode';
import { packMove } from './packMove';
import { movedAtKey, moveCodeKey, moveDoneKey, moveSavedKey, moveSumKey } from './storageKeys';
import { moveTexts as T } from './texts';
import { noTransferServer, offline, timedFetch } from './transferApi';

const uploadLimitMs = 90_000;

/** The acknowledgement sum of a main save text (the empty text when there is none). */
export const saveSum = (save: string | null | undefined): Promise<string> => sha256Hex(save ?? '');

/** Resolves the code, or rejects with a message for the player. */
export async function sendMove(build: string, step: (text: string) => void = () => {}): Promise<string> {
  if (noTransferServer()) throw new Error(T.noServer);
  step(T.packing);
  const pkg = await packMove(build);
  const save = pkg.ls[saveKey];
  if (!save) throw new Error(T.noSave);
  step(T.locking);
  const code = newMoveCode();
  const envelope = await sealPackage(pkg, code);
  step(T.uploading);
  if (offline()) throw new Error(T.sendOffline);
  const { response, aborted } = await timedFetch(
    '',
    { method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(envelope) },
    uploadLimitMs,
  );
  if (!response) throw new Error(aborted ? T.sendSlow : T.sendUnreachable);
  const reply = await replyObject(response);
  if (!response.ok || !reply.ok) {
    if (reply.error === 'too-big') throw new Error(T.tooBig);
    if (reply.error === 'too-many') throw new Error(T.tooMany);
    throw new Error(T.notTaken);
  }
  writeText(movedAtKey, String(Date.now()));
  writeText(moveCodeKey, code);
  writeText(moveSumKey, await saveSum(save));
  dropKey(moveSavedKey);
  dropKey(moveDoneKey);
  return code;
}

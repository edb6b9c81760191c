// Sealing a package under its code and opening it again: gzip where the
// browser can, then AES-GCM under the code's key.

import { canCompress, canDecompress, fromBase64, gunzip, gzip, isGzip, toBase64 } from '../bytes';
import { codeKey, transferId } from './moveCode';
import type { MoveEnvelope, MovePackage } from './MovePackage';
import { moveTexts as T } from './texts';

const ivLength = 12;

async function packed(bytes: Uint8Array): Promise<Uint8Array> {
  if (!canCompress()) return bytes;
  try {
    return await gzip(bytes);
  } catch {
    return bytes;
  }
}

export async function sealPackage(pkg: MovePackage, code: string, ivBytes = crypto.getRandomValues(new Uint8Array(ivLength))): Promise<MoveEnvelope> {
  const plain = await packed(new TextEncoder().encode(JSON.stringify(pkg)));
  const cipher = await crypto.subtle.encrypt({ name: 'AES-GCM', iv: ivBytes as BufferSource }, await codeKey(code), plain as BufferSource);
  return { v: 2, id: await transferId(code), iv: toBase64(ivBytes), data: toBase64(new Uint8Array(cipher)), build: pkg.build };
}

/** Opens `data` with the code's key; rejects with the player-facing reason. */
export async function openPackage(sealed: { iv?: unknown; data?: unknown }, code: string): Promise<MovePackage> {
  let plain: Uint8Array;
  try {
    const iv = fromBase64(String(sealed.iv));
    const cipher = fromBase64(String(sealed.data));
    plain = new Uint8Array(await crypto.subtle.decrypt({ name: 'AES-GCM', iv: iv as BufferSource }, await codeKey(code), cipher as BufferSource));
  } catch {
    throw new Error(T.wrongCode);
  }
  if (isGzip(plain)) {
    if (!canDecompress()) throw new Error(T.cannotUnpack);
    try {
      plain = await gunzip(plain);
    } catch {
      throw new Error(T.wrongCode);
    }
  }
  try {
    const pkg = JSON.parse(new TextDecoder().decode(plain)) as MovePackage;
    if (!pkg || typeof pkg !== 'object' || typeof pkg.ls !== 'object' || pkg.ls === null) throw new Error('form');
    return pkg;
  } catch {
    throw new Error(T.wrongCode);
  }
}

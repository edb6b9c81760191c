// Move codes: 8 characters of an alphabet without look-alikes, the transfer
// id the server knows the package by, and the key only the code opens. The
// salts are shared with every other edition of the game.

import { sha256Hex } from '../bytes';

export const codeAlphabet = '23456789ABCDEFGHJKMNPQRSTUVWXYZ';
export const codeLength = 8;
/** 248 = 8 × 31: bytes below it map evenly onto the alphabet. */
const evenBytes = 248;
const drawBytes = 16;
const idSalt = 'wobs-kelp:';
const keySalt = 'kxpt-frog-k7';
const keyIterations = 150_000;

type RandomBytes = (count: number) => Uint8Array;
const cryptoBytes: RandomBytes = (count) => crypto.getRandomValues(new Uint8Array(count));

/** A fresh code; draws again while 16 random bytes give fewer than 8 letters. */
export function newMoveCode(random: RandomBytes = cryptoBytes): string {
  for (;;) {
    let code = '';
    for (const byte of random(drawBytes)) {
      if (byte >= evenBytes) continue;
      code += codeAlphabet[byte % codeAlphabet.length];
      if (code.length === codeLength) return code;
    }
  }
}

/** Trimmed, upper-cased, letters and digits only. */
export const normaliseCode = (code: string): string => code.trim().toUpperCase().replace(/[^A-Z0-9]/g, '');

/** The server's id of the package sent under the code. */
export const transferId = (code: string): Promise<string> => sha256Hex(idSalt + normaliseCode(code));

/** The AES-GCM key of the code. */
export async function codeKey(code: string): Promise<CryptoKey> {
  const encoder = new TextEncoder();
  const base = await crypto.subtle.importKey('raw', encoder.encode(normaliseCode(code)), 'PBKDF2', false, ['deriveKey']);
  return crypto.subtle.deriveKey(
    { name: 'PBKDF2', hash: 'SHA-256', salt: encoder.encode(keySalt), iterations: keyIterations },
    base,
    { name: 'AES-GCM', length: 256 },
    false,
    ['encrypt', 'decrypt'],
  );
}

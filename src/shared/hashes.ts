// All hashes walk the UTF-16 code units of a text (charCodeAt), never its bytes or code points,
// so a character outside the basic plane counts as its two surrogates.

/** 32-bit FNV-1a, unsigned. */
export function fnv1a(text: string): number {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) {
    h = Math.imul(h ^ text.charCodeAt(i), 16777619);
  }
  return h >>> 0;
}

/** A stable value in [0, 1) for a text: FNV-1a with a final mix so near keys spread apart. */
export function hash01(text: string): number {
  let h = fnv1a(text);
  h ^= h >>> 13;
  h = Math.imul(h, 0x5bd1e995);
  h ^= h >>> 15;
  return (h >>> 0) / 4294967296;
}

/**
 * Initial state words of `cyrb53`. A server that publishes hashed gift codes or
 * per-device targets must hash with the same two values.
 */
export const cyrb53Seeds: Readonly<{ h1: number; h2: number }> = Object.freeze({
  h1: 0x9e3779b9,
  h2: 0x7f4a7c15,
});

/** The 53-bit cyrb53 hash of a text, written in base 36 with lower-case letters. */
export function cyrb53(text: string): string {
  let h1 = cyrb53Seeds.h1;
  let h2 = cyrb53Seeds.h2;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    h1 = Math.imul(h1 ^ c, 2654435761);
    h2 = Math.imul(h2 ^ c, 1597334677);
  }
  h1 = Math.imul(h1 ^ (h1 >>> 16), 2246822507) ^ Math.imul(h2 ^ (h2 >>> 13), 3266489909);
  h2 = Math.imul(h2 ^ (h2 >>> 16), 2246822507) ^ Math.imul(h1 ^ (h1 >>> 13), 3266489909);
  return (4294967296 * (h2 & 2097151) + (h1 >>> 0)).toString(36);
}

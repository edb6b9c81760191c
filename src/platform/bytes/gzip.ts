// Gzip through the browser's compression streams, where it has them.

const streamed = async (bytes: Uint8Array, stream: GenericTransformStream): Promise<Uint8Array> =>
  new Uint8Array(await new Response(new Blob([bytes as BlobPart]).stream().pipeThrough(stream)).arrayBuffer());

export const canCompress = (): boolean => typeof globalThis.CompressionStream === 'function';
export const canDecompress = (): boolean => typeof globalThis.DecompressionStream === 'function';

/** The gzip of the bytes; throws where there is no compression stream. */
export const gzip = (bytes: Uint8Array): Promise<Uint8Array> => streamed(bytes, new CompressionStream('gzip'));

/** The bytes a gzip stream holds; throws where there is no decompression stream. */
export const gunzip = (bytes: Uint8Array): Promise<Uint8Array> => streamed(bytes, new DecompressionStream('gzip'));

/** True when the bytes begin with the gzip signature. */
export const isGzip = (bytes: Uint8Array): boolean => bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;

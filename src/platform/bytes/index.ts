// Byte helpers of the online services: digests, gzip and Base64.

export { sha256Hex } from './sha256Hex';
export { canCompress, canDecompress, gzip, gunzip, isGzip } from './gzip';
export { toBase64, fromBase64 } from './base64';

import { shopLook as look, shopLooks } from '../scene/shopLooks';

/** The walk-in looks of the step-engine kinds: the shared ones and these. */
export const stepLooks = {
  ...shopLooks,
  grandpa: look(0xf0e2c8, 0x5a5550, 'hairNeat', 0x000000, 'baba'),
  mom: look(0xf2b8a2, 0x3c3a38, 'hairLong', 0x000000, 'shirt'),
  shipper: look(0x2fa84f, 0x3c3a38, 'helmet', 0x2fa84f, 'tee'),
  groom: look(0xffffff, 0x2f3b4c, 'hairNeat', 0x000000, 'vest'),
  bride: look(0xe7a0b8, 0x3f5f86, 'hairLong', 0x000000, 'tee'),
  teen: look(0x3c3a38, 0x3f5f86, 'hair', 0x000000, 'tee'),
  biker: look(0x7fb6d9, 0x3c3a38, 'helmet', 0xd9544d, 'shirt'),
  wet: look(0xc9d6ea, 0x3c3a38, 'hair', 0x000000, 'shirt'),
  nurse: look(0xa8d5c2, 0xa8d5c2, 'hairLong', 0x000000, 'shirt'),
} as const;
